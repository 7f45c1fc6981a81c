#include "platform/stage/action/Actions.hpp"
#include "platform/stage/app/Engine.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/render/SpriteFrameCache.hpp"
#include "platform/stage/render/TextureCache.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "tests/support/stage/GraphFixture.hpp"
#include "tests/support/stage/StageFixture.hpp"

#include <future>
#include <thread>

namespace stage {
namespace {

constexpr float Frame = 1.0f / 60;

/// Pictures in a sheet, which nothing decodes before a frame fits them, and workers that can be held.
class ShownWhenDecoded : public support::StageFixture {
protected:
    ShownWhenDecoded() {
        Image art({64, 64}, color::Red);
        std::fill_n(&art.at(0, 0), 64 * 32, color::Green);
        EXPECT_TRUE(art.savePng(assets.write("art/sheet.png", "")));
        assets.write("art/sheet.plist", "<plist><dict><key>image</key><string>sheet.png</string><key>frames"
                                        "</key><dict><key>green</key><string>0 0 64 32</string><key>red</key>"
                                        "<string>0 32 64 32</string></dict></dict></plist>");
        SpriteFrameCache::current().addSheet("art/sheet.plist");
    }

    ~ShownWhenDecoded() override { open(); }

    /// Every worker busy until `open`, however fast the machine decodes.
    void hold() {
        DecodingPool& pool = TextureCache::current().pool();
        for (int i = 0; i < pool.workers(); ++i) {
            pool.submit([opened = opened_] { opened.wait(); });
        }
    }
    void open() {
        if (!std::exchange(gateOpen_, true)) {
            gate_.set_value();
        }
    }

    /// Frames drawn as the window draws them, each `seconds` long.
    void drawFrames(int frames, float seconds = Frame) {
        for (int i = 0; i < frames; ++i) {
            engine().runFrame(seconds, Engine::Output::Drawn);
        }
    }

    /// Drawn frames that take no time, until `node` is shown: so that no bound is reached.
    void drawUntilShown(const Node& node) {
        for (int frame = 0; frame < 5000 && node.waitsForPictures(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            drawFrames(1, 0);
        }
        EXPECT_FALSE(node.waitsForPictures());
    }

    /// A frame of the sheet that moves right from x = 100 once it runs, with a timer that notes its firing.
    Sprite* mover(const char* frame) {
        Sprite* sprite = Sprite::ofFrame(frame);
        sprite->setPosition({100, 160});
        sprite->runAction(act::moveBy(1, {100, 0}));
        sprite->scheduleOnce("fired", Frame, [this] { ++fired; });
        return sprite;
    }

    const Texture& sheet() const { return *TextureCache::current().load("art/sheet.png"); }

    int fired = 0;

private:
    bool gateOpen_ = false;
    std::promise<void> gate_;
    std::shared_future<void> opened_ = gate_.get_future().share();
};

// Until its sheet's levels are decoded on a worker, the node is not drawn and nothing of it moves; then the
// frame that shows it only uploads them, and its motion starts from where it stood.
TEST_F(ShownWhenDecoded, ANodeIsDrawnAndMovesOnlyOnceItsPicturesAreDecoded) {
    hold();
    Sprite* sprite = mover("green");
    sprite->showWhenDecoded();
    scene().addChild(sprite);
    drawFrames(5);
    EXPECT_TRUE(sprite->waitsForPictures());
    EXPECT_FALSE(sheet().isLoaded());
    EXPECT_EQ(sprite->position(), (Vec2{100, 160}));
    EXPECT_EQ(fired, 0);
    EXPECT_THAT(colorAt({100, 160}), isNear(color::Black));

    const int uploads = Texture::uploadsSoFar();
    open();
    drawUntilShown(*sprite);
    EXPECT_EQ(Texture::uploadsSoFar(), uploads + 1);
    EXPECT_TRUE(sheet().isPacked()); // Only the frame drawn, as the frame that fitted it planned.
    EXPECT_EQ(sprite->position(), (Vec2{100, 160}));
    EXPECT_THAT(colorAt({100, 160}), isNear(color::Green));
    drawFrames(30);
    EXPECT_EQ(fired, 1);
    EXPECT_GT(sprite->position().x, 140);
    EXPECT_THAT(colorAt({100, 160}), isNear(color::Black));
}

// Past the policy's bound it is shown as it would have been without the wait: the frame decodes what the
// workers have not, and nothing waits for them.
TEST_F(ShownWhenDecoded, ANodeWhosePicturesAreLateIsShownAfterTheBound) {
    hold();
    Sprite* sprite = mover("red");
    sprite->showWhenDecoded();
    scene().addChild(sprite);
    const double bound = TextureCache::current().policy().mostWaitForPicturesSeconds;
    drawFrames(static_cast<int>(bound / Frame) - 2);
    EXPECT_TRUE(sprite->waitsForPictures());
    drawFrames(4);
    EXPECT_FALSE(sprite->waitsForPictures());
    EXPECT_TRUE(sheet().isLoaded());
    EXPECT_GT(sprite->position().x, 100);
    EXPECT_THAT(colorAt(sprite->position()), isNear(color::Red));
}

// An entrance that begins clear has its pictures decoded before it is shown, so that none is decoded as it
// fades in; a node whose clear parts are skipped, as a scene's are, has nothing to wait for.
TEST_F(ShownWhenDecoded, WhatAnEntranceDrawsClearIsDecodedBeforeItIsShownWhereAsked) {
    hold();
    Sprite* skipped = mover("green");
    skipped->setOpacity(0);
    skipped->showWhenDecoded(Node::ClearParts::Skipped);
    scene().addChild(skipped);
    Sprite* fading = mover("red");
    fading->setPosition({300, 160});
    fading->setOpacity(0);
    fading->runAction(act::fadeIn(0.25f));
    fading->showWhenDecoded(Node::ClearParts::Decoded);
    scene().addChild(fading);
    drawFrames(3);
    EXPECT_FALSE(skipped->waitsForPictures());
    EXPECT_TRUE(fading->waitsForPictures());
    EXPECT_EQ(fading->opacity(), 0);

    open();
    drawUntilShown(*fading);
    const int uploads = Texture::uploadsSoFar();
    drawFrames(20);
    EXPECT_EQ(fading->opacity(), Opaque);
    EXPECT_EQ(Texture::uploadsSoFar(), uploads);
    EXPECT_THAT(colorAt(fading->position()), isNear(color::Red));
}

// Frames that are not drawn, as a test steps them, decode nothing: so nothing waits, and the node moves from
// the frame in which it was added, as it always did.
TEST_F(ShownWhenDecoded, NothingWaitsInFramesThatAreNotDrawn) {
    Sprite* sprite = mover("green");
    engine().queueInput([&] {
        sprite->showWhenDecoded();
        scene().addChild(sprite);
    });
    step();
    EXPECT_FALSE(sprite->waitsForPictures());
    EXPECT_GT(sprite->position().x, 100);
}

// Under the black of a fade the next scene waits for its pictures, while a picture that both scenes draw
// alike is kept; the fade goes back once it is shown.
TEST_F(ShownWhenDecoded, ASceneThatFadesInIsShownOnceItsPicturesAreDecoded) {
    ASSERT_TRUE(Image({32, 32}, color::Yellow).savePng(assets.write("art/shared.png", "")));
    add(Sprite::ofFile("art/shared.png"))->setPosition({300, 160});
    drawFrames(1);
    const Texture& shared = *TextureCache::current().load("art/shared.png");
    ASSERT_TRUE(shared.isLoaded());

    hold();
    auto* next = make<Scene>();
    next->addChild(Sprite::ofFile("art/shared.png"));
    next->children().back()->setPosition({300, 160});
    Sprite* sprite = mover("red");
    next->addChild(sprite);
    SceneManager& scenes = SceneManager::current();
    scenes.show(next, 0.5f);
    drawFrames(1); // Which draws the black.
    const int uploads = Texture::uploadsSoFar();
    drawFrames(19); // Dark after 15.
    ASSERT_EQ(scenes.runningScene(), next);
    EXPECT_TRUE(next->waitsForPictures());
    EXPECT_EQ(scenes.fadeOpacity(), Opaque);
    EXPECT_EQ(sprite->position(), (Vec2{100, 160}));
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(shared.isLoaded()); // Taken up as it was uploaded.
    EXPECT_FALSE(sheet().isLoaded());
    EXPECT_EQ(Texture::uploadsSoFar(), uploads);

    open();
    drawUntilShown(*next);
    EXPECT_EQ(Texture::uploadsSoFar(), uploads + 1); // Only the sheet.
    drawFrames(1);
    EXPECT_LT(scenes.fadeOpacity(), Opaque);
    drawFrames(30);
    EXPECT_EQ(scenes.fadeOpacity(), 0);
    EXPECT_THAT(colorAt({300, 160}), isNear(color::Yellow));
    EXPECT_GT(sprite->position().x, 100);
}

using ShownWhenDecodedWithoutPictures = support::GraphFixture;

// Where no pictures are decoded on workers, as in a scene without files or a window, nothing waits.
TEST_F(ShownWhenDecodedWithoutPictures, NothingWaits) {
    auto* node = make<Node>();
    int moved = 0;
    node->runAction(act::after(0, [&] { ++moved; }));
    node->showWhenDecoded();
    scene->addChild(node);
    step(Frame);
    EXPECT_FALSE(node->waitsForPictures());
    EXPECT_EQ(moved, 1);
}

} // namespace
} // namespace stage
