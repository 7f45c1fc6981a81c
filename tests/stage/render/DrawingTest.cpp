#include "platform/stage/input/EventBus.hpp"
#include "platform/stage/render/ColorLayer.hpp"
#include "platform/stage/render/Disc.hpp"
#include "platform/stage/render/NineSlice.hpp"
#include "platform/stage/render/ProgramCache.hpp"
#include "platform/stage/render/Progress.hpp"
#include "platform/stage/render/RectClip.hpp"
#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/render/ShapeClip.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "tests/support/stage/StageFixture.hpp"

namespace stage {
namespace {

using color::Black;
using color::Green;
using color::Red;
using color::White;
constexpr Color Blue{0, 0, 255};
constexpr Vec2 Middle{240, 160};

class Drawing : public support::StageFixture {
protected:
    using Samples = std::initializer_list<std::pair<Vec2, Color>>;

    static SpriteFrame* picture(Extent extent, const std::function<Color(int x, int y)>& colorOf) {
        Image image(extent);
        for (int y = 0; y < extent.height; ++y) {
            for (int x = 0; x < extent.width; ++x) {
                image.at(x, y) = colorOf(x, y);
            }
        }
        return make<SpriteFrame>(*make<Texture>(std::move(image)));
    }

    static SpriteFrame* plain(Color color) {
        return make<SpriteFrame>(*make<Texture>(Image({40, 40}, color)));
    }

    /// Red and green above, blue and white below.
    static SpriteFrame* quarters() {
        return picture(
            {40, 40}, [](int x, int y) { return y < 20 ? (x < 20 ? Red : Green) : (x < 20 ? Blue : White); });
    }

    template <class T>
    static T* addAt(Vec2 position, T* node) {
        node->setPosition(position);
        return add(node);
    }

    /// Larger than the screen, wherever its parent is.
    static Node* flood(Color color) {
        auto* disc = make<Disc>(2000, 4);
        disc->setColor(color);
        return disc;
    }

    static Material* materialOf(const char* fragmentSource) {
        return make<Material>(*make<Program>(std::string(Program::PlainVertexSource), fragmentSource));
    }

    /// Layers blended over a picture of those above, or into the window, may round apart by 1.
    static bool equalWithinRounding(const Image& a, const Image& b) {
        return std::ranges::equal(a.pixels(), b.pixels(), [](Color x, Color y) {
            return std::abs(x.r - y.r) <= 1 && std::abs(x.g - y.g) <= 1 && std::abs(x.b - y.b) <= 1;
        });
    }

    /// One change made on the last of a few frames in which a sprite moves.
    struct Step {
        const char* what;
        std::function<void()> lastFrame;
        bool windowKeeps = true;
    };

    /// Still layers are kept, and frames drawn straight into the window, after a few frames alike, however
    /// little changed: so that each test reaches them soon.
    static int framesUntilKept() {
        Renderer& renderer = Renderer::current();
        DrawingPolicy policy = renderer.policy();
        policy.windowsRedrawnBeforeKeeping = 0;
        renderer.setPolicy(policy);
        return std::max(policy.alikeFramesBeforeKeeping, policy.framesBeforeStraight) + 1;
    }

    /// For each step: moves `moving` a point a frame until the still layers are kept, makes the step's
    /// change, and expects the next frame, drawn in parts, to equal the same frame drawn whole, within
    /// rounding.
    static void expectPartsLikeWhole(Node& moving, std::span<const Step> steps,
                                     const std::function<Image(bool windowKeeps)>& frame) {
        const int frames = framesUntilKept();
        float place = 0;
        for (const Step& step : steps) {
            for (int i = 0; i < frames; ++i) {
                moving.setPosition(Middle + Vec2{place += 1, 0});
                frame(true);
            }
            moving.setPosition(Middle + Vec2{place += 1, 0});
            step.lastFrame();
            const Image partly = frame(step.windowKeeps);
            Renderer::current().redrawWhole();
            const Image whole = frame(true);
            EXPECT_TRUE(equalWithinRounding(partly, whole)) << step.what;
        }
    }

    /// As the window draws a frame of the scene, whole or in parts.
    Image drawnFrame(bool windowKeeps) {
        Renderer& renderer = Renderer::current();
        Image shot;
        renderer.readNextFrame([&](Image image) { shot = std::move(image); });
        renderer.drawFrame(
            {.extent = {480, 320}}, {{}, visibleSize()}, [&] { scene().visit(renderer, {}); }, windowKeeps);
        return shot;
    }

    /// The places are offsets from the middle of the screen.
    void expectColors(Samples samples, std::source_location where = std::source_location::current()) {
        const Image shot = screenshot();
        for (const auto& [offset, expected] : samples) {
            EXPECT_THAT(pixel(shot, Middle + offset), isNear(expected))
                << "at " << offset.x << ", " << offset.y << " in line " << where.line();
        }
    }
};

TEST_F(Drawing, APictureStandsUprightUntilItIsTurnedOrMirrored) {
    auto* sprite = addAt(Middle, make<Sprite>(quarters()));
    expectColors(
        {{{-10, 10}, Red}, {{10, 10}, Green}, {{-10, -10}, Blue}, {{19, -20}, White}, {{20, -10}, Black}});

    sprite->setRotation(90);
    expectColors({{{10, 10}, Red}, {{10, -10}, Green}});

    sprite->setRotation(0);
    sprite->setFlipped(true, false);
    expectColors({{{10, 10}, Red}, {{10, -10}, Blue}});

    sprite->setFlipped(false, false);
    sprite->setFrame(make<SpriteFrame>(quarters()->texture(), Rect{{}, {20, 40}}, true));
    expectColors({{{0, 10}, Green}, {{0, -10}, Red}, {{15, 10}, Black}});
}

TEST_F(Drawing, TintOpacityAndBlendCombineWithWhatLiesBeneath) {
    struct Case {
        Color texel;
        Color tint;
        Blend blend;
        Color expected;
    };
    add(make<ColorLayer>(Color{0, 0, 200}));
    auto* sprite = addAt(Middle, make<Sprite>());
    for (const auto& [texel, tint, blend, expected] : {
             Case{White, {200, 100, 0}, Blend::Normal, {200, 100, 0}},
             Case{Red.withAlpha(128), White, Blend::Normal, {128, 0, 100}},
             Case{Red, White.withAlpha(128), Blend::Normal, {128, 0, 100}},
             Case{Red.withAlpha(128), White.withAlpha(128), Blend::Normal, {64, 0, 150}},
             Case{Red, White, Blend::Additive, {255, 0, 200}},
             Case{Red.withAlpha(128), White.withAlpha(128), Blend::Additive, {64, 0, 200}},
         }) {
        sprite->setFrame(plain(texel));
        sprite->setColor(tint);
        sprite->setOpacity(tint.a);
        sprite->setBlend(blend);
        expectColors({{{}, expected}});
    }
}

TEST_F(Drawing, ShrunkArtNeitherShimmersNorGainsAFringe) {
    // One white column in four, among invisible green ones.
    auto* stripes = picture({300, 300}, [](int x, int) { return x % 4 == 0 ? White : Green.withAlpha(0); });
    addAt(Middle, make<Sprite>(stripes))->setScale(0.13f);
    const Color quarterWhite{64, 64, 64};
    expectColors(
        {{{-3, 0}, quarterWhite}, {{0, 0}, quarterWhite}, {{1, 0}, quarterWhite}, {{7, 0}, quarterWhite}});
}

// Drawn so large that the driver samples only the largest level of their picture, sprites are drawn from it
// alone; the pixels are those that its mipmaps give, wherever the driver would take a level below.
TEST_F(Drawing, APictureWithMipmapsDrawsAsItsLevelsWouldWhereverItNeedsNoneBelowTheLargest) {
    // Every texel unlike its neighbours, so that any level below the largest shows.
    SpriteFrame* art = picture({64, 64}, [](int x, int y) {
        return Color{static_cast<std::uint8_t>(x * 37 % 256), static_cast<std::uint8_t>(y * 53 % 256),
                     static_cast<std::uint8_t>((x ^ y) * 11 % 256), 255};
    });
    auto* holder = addAt(Middle, make<Node>());
    auto* sprite = make<Sprite>(art);
    holder->addChild(sprite);
    // In the same batch, and drawn so small that the picture has mipmaps.
    addAt(Middle + Vec2{-200, -130}, make<Sprite>(art))->setScale(0.1f);
    // Past seven eighths, a quadrilateral of its fan has two corners opposite each other across the middle.
    auto* ring = addAt(Middle + Vec2{150, 0}, make<Progress>(art, Progress::Shape::Radial));
    ring->setPercent(95);
    ring->setScale(0.4f);
    const struct {
        const char* what;
        Vec2 scale;
        float turn;
        Vec2 parentScale{1, 1};
    } cases[] = {
        {"at its size", {1, 1}, 0},
        {"turned", {1, 1}, 30},
        {"a little smaller, still at the largest level", {0.6f, 0.6f}, 0},
        {"smaller, from the level below", {0.52f, 0.52f}, 0},
        {"squeezed across, as a card that turns", {0.3f, 1}, 0},
        // Its sides are as long as at 0.6, but a pixel spans more texels across them.
        {"turned within a parent squeezed across", {0.9f, 0.9f}, 45, {1, 0.45f}},
    };
    for (const auto& drawn : cases) {
        sprite->setScale(drawn.scale);
        sprite->setRotation(drawn.turn);
        holder->setScale(drawn.parentScale);
        DrawingPolicy policy = Renderer::current().policy();
        policy.largestLevelAloneWherePossible = true;
        policy.pixelsWorthADraw = 0; // However small the sprite.
        Renderer::current().setPolicy(policy);
        Renderer::current().redrawWhole();
        const Image told = screenshot();
        policy.largestLevelAloneWherePossible = false;
        Renderer::current().setPolicy(policy);
        Renderer::current().redrawWhole();
        const Image sampled = screenshot();
        EXPECT_TRUE(std::ranges::equal(told.pixels(), sampled.pixels())) << drawn.what;
    }
}

TEST_F(Drawing, SpritesOfOneTextureShareDrawCallsHoweverManyTheyAre) {
    SpriteFrame* frame = plain(White);
    for (int i = 0; i < 20'000; ++i) {
        auto* speck = addAt({10, 10}, make<Sprite>(frame));
        speck->setScale(0.05f);
        speck->setBlend(i % 2 == 0 ? Blend::Normal : Blend::Additive);
    }
    addAt(Middle, make<Sprite>(frame))->setColor(Red);
    expectColors({{{}, Red}});
    EXPECT_EQ(Renderer::current().drawCalls(), 2);
}

// A frame draws only what changed since the last, and nothing when nothing did; what it shows is what a whole
// frame would.
TEST_F(Drawing, AFrameRedrawsOnlyWhatChangedAndNothingWhenNothingDid) {
    Renderer& renderer = Renderer::current();
    const auto frame = [&] {
        return renderer.drawFrame({.extent = {480, 320}}, {{}, visibleSize()},
                                  [&] { scene().visit(renderer, {}); });
    };
    add(make<ColorLayer>(Color{0, 0, 120}));
    auto* shape = make<Disc>(60, 24);
    addAt(Middle, make<ShapeClip>(*shape))->addChild(flood(Green));
    auto* moving = addAt({100, 100}, make<Sprite>(quarters()));
    auto* still = addAt({380, 220}, make<Sprite>(plain(Red)));
    auto* label = addAt({240, 40}, make<Sprite>(plain(White)));
    auto* glow = addAt({240, 220}, make<Sprite>(plain(White.withAlpha(90))));
    glow->setScale(4);
    ASSERT_TRUE(frame());
    EXPECT_FALSE(frame());

    const std::function<void()> changes[] = {
        [&] { moving->setPosition({140, 110}); },
        [&] { moving->setRotation(30); },
        [&] { still->setColor(Blue); },
        [&] { label->setFrame(plain(Green)); },
        [&] { shape->setPosition({30, 0}); },
        // Over a corner of a glow that changes too: drawn in areas that do not overlap.
        [&] {
            glow->setOpacity(160);
            moving->setPosition({170, 150});
        },
        [&] { moving->setVisible(false); },
        [&] { add(make<Sprite>(quarters()))->setPosition({400, 60}); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        const Image partly = screenshot();
        EXPECT_FALSE(frame()) << "after change " << i;
        renderer.redrawWhole();
        const Image whole = screenshot();
        EXPECT_TRUE(
            std::ranges::equal(partly.pixels(), whole.pixels(),
                               [](Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }))
            << "after change " << i;
    }
}

// After a few frames that begin alike, their first layers are kept as a picture and copied back beneath what
// changes. A change beneath, or inside a shape clip, must not show the picture as it was.
TEST_F(Drawing, APartlyRedrawnFrameEqualsAWholeOneAlsoOverTheKeptLayersBeneath) {
    const auto semitransparent = [](Color color) { return plain(color.withAlpha(160)); };
    auto* backdrop = addAt(Middle, make<Sprite>(plain(Blue)));
    backdrop->setScale(20);
    addAt({380, 220}, make<Sprite>(semitransparent(Red)));
    auto* shape = make<Disc>(60, 24);
    auto* clip = addAt(Middle, make<ShapeClip>(*shape));
    clip->addChild(flood(Green.withAlpha(200)));
    auto* clipped = make<Sprite>(semitransparent(White));
    clip->addChild(clipped);
    auto* top = addAt({100, 100}, make<Sprite>(semitransparent(Red)));
    screenshot();

    struct Case {
        const char* what;
        std::function<void(int frame)> everyFrame;
        std::function<void()> lastFrame;
    };
    const Case cases[] = {
        {"only the top moves", [&](int frame) { top->setPosition({100.0f + frame, 100}); }, [] {}},
        {"inside a shape clip", [&](int frame) { clipped->setPosition({frame * 3.0f, 0}); }, [] {}},
        {"the backdrop changes", [&](int frame) { top->setPosition({100.0f + frame, 100}); },
         [&] { backdrop->setColor(Red); }},
        {"the clip's shape moves", [&](int frame) { top->setPosition({100.0f + frame, 100}); },
         [&] { shape->setPosition({20, 10}); }},
        {"what moves leaves the part of the window kept",
         [&](int frame) { top->setPosition({100.0f + frame, 100}); }, [&] { top->setPosition({420, 280}); }},
    };
    const int frames = framesUntilKept();
    for (const Case& step : cases) {
        for (int frame = 0; frame < frames; ++frame) {
            step.everyFrame(frame);
            screenshot();
        }
        step.everyFrame(frames);
        step.lastFrame();
        const Image partly = screenshot();
        Renderer::current().redrawWhole();
        const Image whole = screenshot();
        EXPECT_TRUE(std::ranges::equal(partly.pixels(), whole.pixels())) << step.what;
    }
}

// Still layers above what moves are kept as one picture over transparent and blended back over it, which
// rounds apart from blending them one by one by at most 1. A change among them, or under a shape clip above,
// must not show the picture as it was.
TEST_F(Drawing, LayersKeptAboveWhatMovesBlendBackAsTheyWouldOneByOne) {
    const auto semitransparent = [](Color color) { return plain(color.withAlpha(160)); };
    auto* backdrop = addAt(Middle, make<Sprite>(plain(Blue)));
    backdrop->setScale(20);
    auto* moving = addAt(Middle, make<Sprite>(semitransparent(Red)));
    moving->setScale(2);
    auto* dim = add(make<ColorLayer>(Black.withAlpha(100)));
    auto* glow = addAt(Middle, make<Sprite>(semitransparent(Green)));
    glow->setBlend(Blend::Additive);
    glow->setScale(3);
    auto* shape = make<Disc>(50, 24);
    auto* clip = addAt(Middle, make<ShapeClip>(*shape));
    clip->addChild(flood(White.withAlpha(90)));
    auto* panel = addAt(Middle + Vec2{10, 0}, make<Sprite>(semitransparent(White)));
    panel->setScale(2);
    screenshot();

    const Step steps[] = {
        {"only what lies beneath moves", [] {}},
        {"a dimming layer above changes", [&] { dim->setColor(Black.withAlpha(160)); }},
        {"an additive layer above moves", [&] { glow->setPosition(Middle + Vec2{8, 4}); }},
        {"the shape of a clip above moves", [&] { shape->setPosition({12, 6}); }},
        {"what moves beneath leaves the part of the window kept", [&] { moving->setPosition({60, 260}); }},
    };
    expectPartsLikeWhole(*moving, steps, [&](bool) { return screenshot(); });
}

// Pictures kept while what moves ranged widely are drawn again smaller once it moves in less of the window,
// and the frames drawn over them stay as the whole frame.
TEST_F(Drawing, KeptLayersDrawnAgainOverLessOfTheWindowDrawAsTheWholeFrame) {
    const auto semitransparent = [](Color color) { return plain(color.withAlpha(160)); };
    auto* backdrop = addAt(Middle, make<Sprite>(plain(Blue)));
    backdrop->setScale(20);
    addAt({380, 220}, make<Sprite>(semitransparent(Green)));
    auto* moving = addAt(Middle, make<Sprite>(semitransparent(Red)));
    add(make<ColorLayer>(Black.withAlpha(100)));
    addAt(Middle + Vec2{10, 0}, make<Sprite>(semitransparent(White)))->setScale(2);
    screenshot();
    const int frames = framesUntilKept();
    DrawingPolicy policy = Renderer::current().policy();
    policy.framesOfReach = 2;
    policy.keptMarginPixels = 4;
    policy.coversBeforeKeepingAbove = 0.5;
    Renderer::current().setPolicy(policy);

    for (int frame = 0; frame < frames; ++frame) {
        moving->setPosition({frame % 2 == 0 ? 60.0f : 400.0f, frame % 2 == 0 ? 60.0f : 260.0f});
        screenshot();
    }
    for (int frame = 1; frame <= 3 * policy.framesOfReach; ++frame) {
        moving->setPosition(Middle + Vec2{static_cast<float>(frame), 0});
        screenshot();
    }
    moving->setPosition(Middle);
    const Image partly = screenshot();
    Renderer::current().redrawWhole();
    EXPECT_TRUE(equalWithinRounding(partly, screenshot()));
}

// Where the window keeps what it was shown, a frame gives the parts of the window to present, and only them.
TEST_F(Drawing, AFrameForAWindowThatKeepsItsPixelsGivesOnlyTheChangedParts) {
    Renderer& renderer = Renderer::current();
    const auto frame = [&](bool windowKeeps) {
        return renderer.drawFrame(
            {.x = 10, .y = 20, .extent = {480, 320}}, {{}, visibleSize()},
            [&] { scene().visit(renderer, {}); }, windowKeeps);
    };
    add(make<ColorLayer>(Color{0, 0, 120}));
    auto* moving = addAt({100, 100}, make<Sprite>(plain(Red)));
    addAt({380, 220}, make<Sprite>(plain(Green)));
    EXPECT_TRUE(frame(true).whole) << "the first frame";

    moving->setPosition({140, 110});
    const Renderer::FrameChange change = frame(true);
    ASSERT_FALSE(change.whole);
    ASSERT_EQ(change.areas.size(), 1U);
    const Viewport& area = change.areas.front();
    EXPECT_LE(area.x, 10 + 100);
    EXPECT_GE(area.x + area.extent.width, 10 + 140);
    EXPECT_LE(area.y, 20 + 100);
    EXPECT_GE(area.y + area.extent.height, 20 + 110);
    EXPECT_LT(area.x + area.extent.width, 10 + 380) << "the still sprite is not in it";
    EXPECT_FALSE(frame(true));

    moving->setPosition({100, 100});
    EXPECT_TRUE(frame(false).whole) << "a window that does not keep its pixels";
}

// A window widened or heightened around a letterboxed viewport moves it, its extent the same: all of the
// window is new, its black borders too, though nothing in the scene changed. So is it in the next frame,
// where the driver gave the window's buffer its new size only as it showed the first, cut to the old size.
TEST_F(Drawing, AViewportMovedInTheWindowIsPresentedWhole) {
    Renderer& renderer = Renderer::current();
    add(make<ColorLayer>(Color{0, 0, 120}));
    addAt({100, 100}, make<Sprite>(quarters()));
    for (const bool windowKeeps : {true, false}) {
        const auto frame = [&](int x, int y, Image* shot = nullptr) {
            if (shot != nullptr) {
                renderer.readNextFrame([shot](Image image) { *shot = std::move(image); });
            }
            return renderer.drawFrame(
                {.x = x, .y = y, .extent = {400, 280}}, {{}, visibleSize()},
                [&] { scene().visit(renderer, {}); }, windowKeeps);
        };
        Image before;
        frame(0, 0, &before);
        EXPECT_FALSE(frame(0, 0)) << windowKeeps;
        // Within the window of 480 x 320.
        for (const auto [x, y] : {std::pair{40, 0}, std::pair{40, 30}, std::pair{0, 0}}) {
            Image moved;
            EXPECT_TRUE(frame(x, y, &moved).whole) << x << ", " << y << " keeps " << windowKeeps;
            EXPECT_TRUE(equalWithinRounding(moved, before)) << x << ", " << y << " keeps " << windowKeeps;
            EXPECT_TRUE(frame(x, y).whole) << "once more, for a window whose buffer grows as the first shows";
            EXPECT_FALSE(frame(x, y)) << x << ", " << y << " keeps " << windowKeeps;
        }
    }
}

// After a few such frames, what changes is drawn straight into the window, and the canvas falls behind. A
// frame that needs the stencil, which only the canvas has, draws the canvas whole again.
TEST_F(Drawing, FramesDrawnStraightIntoAWindowThatKeepsItsPixelsEqualWholeOnes) {
    const auto frame = [&](bool windowKeeps = true) { return drawnFrame(windowKeeps); };
    add(make<ColorLayer>(Color{0, 0, 120}));
    auto* shape = make<Disc>(50, 24);
    addAt({120, 160}, make<ShapeClip>(*shape))->addChild(flood(Green.withAlpha(200)));
    auto* moving = addAt(Middle, make<Sprite>(quarters()));
    addAt(Middle, make<Sprite>(plain(White.withAlpha(100))))->setScale(3);
    frame();

    const Step steps[] = {
        {"only a sprite moves", [] {}},
        {"a shape clip moves", [&] { shape->setPosition({6, 3}); }},
        {"a sprite beside the clip moves on", [] {}},
        {"the window stops keeping its pixels", [] {}, false},
    };
    expectPartsLikeWhole(*moving, steps, frame);
}

// While frames go straight into the window, the canvas lets go of its stencil; a shape clip kept among the
// still layers then, or drawn in the canvas again later, has one made again.
TEST_F(Drawing, AShapeClipClipsAfterTheCanvasLetGoOfItsStencil) {
    const auto frame = [&] { return drawnFrame(true); };
    add(make<ColorLayer>(Color{0, 0, 120}));
    addAt(Middle + Vec2{-120, 0}, make<ShapeClip>(*make<Disc>(30, 24)))->addChild(flood(Green));
    auto* later = addAt(Middle + Vec2{120, 0}, make<ShapeClip>(*make<Disc>(30, 24)));
    later->addChild(flood(Red));
    later->setVisible(false);
    auto* moving = addAt(Middle, make<Sprite>(plain(White)));
    const auto expectClipped = [&](const Image& shot, const char* what) {
        EXPECT_THAT(pixel(shot, Middle + Vec2{-120, 0}), isNear(Green)) << what;
        EXPECT_THAT(pixel(shot, Middle + Vec2{-120, 60}), isNear(Color{0, 0, 120})) << what;
        EXPECT_THAT(pixel(shot, Middle + Vec2{120, 60}), isNear(Color{0, 0, 120})) << what;
    };
    for (int i = 0, frames = 2 * framesUntilKept(); i < frames; ++i) {
        moving->setPosition(Middle + Vec2{static_cast<float>(i), 0});
        expectClipped(frame(), "kept beneath, as frames go straight");
    }
    later->setVisible(true);
    const Image shot = frame();
    expectClipped(shot, "in the canvas again");
    EXPECT_THAT(pixel(shot, Middle + Vec2{120, 0}), isNear(Red));
}

// What changes beneath the opaque parts of the still layers kept above it is neither drawn nor presented, and
// shows again, as a whole frame would draw it, where it comes out or as they move away.
TEST_F(Drawing, WhatMovesBeneathAnOpaquePanelAboveIsLeftOutOfTheChangedParts) {
    Renderer& renderer = Renderer::current();
    const auto frame = [&](Image* shot = nullptr) {
        if (shot != nullptr) {
            renderer.readNextFrame([shot](Image image) { *shot = std::move(image); });
        }
        return renderer.drawFrame(
            {.extent = {480, 320}}, {{}, visibleSize()}, [&] { scene().visit(renderer, {}); }, true);
    };
    const auto matchesWhole = [&] {
        Image partly;
        frame(&partly);
        renderer.redrawWhole();
        Image whole;
        frame(&whole);
        return equalWithinRounding(partly, whole);
    };
    add(make<ColorLayer>(Color{0, 0, 120}));
    auto* moving = addAt(Middle, make<Sprite>(quarters()));
    auto* panel = addAt(Middle, make<Sprite>(plain(Green))); // From 160, 80 to 320, 240.
    panel->setScale(4);
    add(make<ColorLayer>(Black.withAlpha(100)));
    frame();
    // Until the panel and the layer over it are kept, as far as the sprite goes below.
    const auto keepLayersAbove = [&, frames = framesUntilKept()] {
        for (int i = 1; i <= frames; ++i) {
            moving->setPosition(Middle + Vec2{i % 2 == 0 ? 0.0f : 90.0f, 0});
            frame();
        }
    };
    keepLayersAbove();
    moving->setPosition(Middle + Vec2{20, 10});
    EXPECT_FALSE(frame()) << "wholly beneath the panel";
    EXPECT_TRUE(matchesWhole()) << "wholly beneath the panel";

    keepLayersAbove();
    moving->setPosition(Middle + Vec2{90, 0}); // From 310 to 350.
    const Renderer::FrameChange change = frame();
    ASSERT_EQ(change.areas.size(), 1U);
    const Viewport& area = change.areas.front();
    EXPECT_GE(area.x, 310) << "the part beneath the panel is left out";
    EXPECT_LE(area.x, 320) << "the part beside it is not";
    EXPECT_GE(area.x + area.extent.width, 350);
    EXPECT_TRUE(matchesWhole()) << "partly beneath the panel";

    keepLayersAbove();
    panel->setPosition(Middle + Vec2{120, 0});
    EXPECT_TRUE(matchesWhole()) << "uncovered as the panel moves away";
}

TEST_F(Drawing, ANineSliceKeepsItsBordersAndShrinksThemOnlyWhenTheyDoNotFit) {
    auto* panel = addAt(Middle, make<NineSlice>());
    panel->setContentSize({300, 120});
    panel->setFrame(picture({30, 30}, [](int x, int y) { return x < 10 ? Red : y < 10 ? Blue : Green; }));
    expectColors({{{-143, 0}, Red}, {{-115, 0}, Green}, {{0, 53}, Blue}, {{0, 42}, Green}});

    panel->setInsets({.left = 15, .top = 12, .right = 5, .bottom = 2});
    expectColors({{{-142, 0}, Red}, {{-138, 0}, Green}, {{0, 52}, Blue}, {{0, 48}, Green}});

    panel->setSliced(false);
    expectColors({{{-115, 0}, Red}, {{0, 30}, Blue}});

    panel->setSliced(true);
    panel->setContentSize({10, 120});
    expectColors({{{-4, 0}, Red}, {{2, 0}, Green}, {{6, 0}, Black}, {{-7, 0}, Black}});
}

TEST_F(Drawing, RadialProgressUncoversThePictureClockwise) {
    auto* ring = addAt(Middle, make<Progress>(quarters(), Progress::Shape::Radial));
    expectColors({{{2, 15}, Black}});
    ring->setPercent(37.5);
    expectColors({{{18, 18}, Green}, {{17, -10}, White}, {{10, -17}, Black}, {{-10, 10}, Black}});
    ring->setPercent(95);
    expectColors({{{-18, -18}, Blue}, {{-18, 18}, Red}, {{-3, 18}, Black}});
    ring->setPercent(250);
    expectColors({{{-1, 18}, Red}});
    EXPECT_EQ(ring->percent(), 100);
}

TEST_F(Drawing, BarProgressCutsThePictureWithoutSqueezingIt) {
    addAt(Middle, make<Progress>(quarters(), Progress::Shape::Bar))->setPercent(75);
    expectColors({{{-2, 10}, Red}, {{8, 10}, Green}, {{12, 10}, Black}});
}

TEST_F(Drawing, ShapeClipsNestAndLeaveNoTrace) {
    auto* outer = addAt(Middle, make<ShapeClip>(*make<Disc>(100, 32)));
    auto* inner = make<ShapeClip>(*make<Disc>(50, 32));
    inner->setPosition({100, 0});
    inner->addChild(flood(Green));
    outer->addChild(flood(Red));
    outer->addChild(inner);
    auto* afterInner = make<Sprite>(plain(White));
    afterInner->setPosition({50, 0});
    outer->addChild(afterInner);
    addAt(Middle + Vec2{-100, 0}, make<ShapeClip>(*make<Disc>(20, 5)))->addChild(flood(Blue));
    addAt(Middle + Vec2{200, 0}, make<Sprite>(plain(White)));

    expectColors({{{0, 0}, Red},
                  {{80, 80}, Black},
                  {{85, 0}, Green},
                  {{120, 0}, Black},
                  {{35, 0}, White},
                  {{65, 0}, White},
                  {{-90, 0}, Blue},
                  {{-110, 0}, Blue},
                  {{200, 0}, White}});
}

TEST_F(Drawing, RectangleClipsNestAlsoInAWindowOfAnotherShape) {
    auto* outer = addAt(Middle, make<RectClip>());
    outer->setRegion({{}, {50, 25}});
    outer->setScale(2);
    auto* inner = make<RectClip>();
    inner->setRegion({{40, 10}, {50, 50}});
    inner->addChild(flood(Green));
    outer->addChild(inner);
    outer->addChild(flood(Blue), -1);
    addAt(Middle + Vec2{-100, 0}, make<Sprite>(plain(White)));

    for (const Size window : {Size{480, 320}, Size{480, 160}, Size{240, 320}}) {
        Screen::current().fitWindow(window);
        expectColors({{{2, 2}, Blue},
                      {{-2, 2}, Black},
                      {{76, 30}, Blue},
                      {{82, 22}, Green},
                      {{104, 30}, Black},
                      {{90, 54}, Black},
                      {{-100, 0}, White}});
    }
    outer->setClipping(false);
    expectColors({{{104, 30}, Green}, {{-2, 2}, Blue}});
}

TEST_F(Drawing, MaterialsOfOneProgramKeepTheirOwnUniforms) {
    Material* fixed =
        materialOf("uniform mat4 u_mix; void main() { gl_FragColor = u_mix * picture(v_point) * v_tint; }");
    auto* bound = make<Material>(fixed->program());
    Matrix4 mix{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    fixed->setUniform("u_mix", mix);
    bound->bindUniform("u_mix", [&] { return mix; });
    SpriteFrame* frame = plain(Red);
    addAt(Middle - Vec2{50, 0}, make<Sprite>(frame))->setMaterial(fixed);
    addAt(Middle, make<Sprite>(frame))->setMaterial(bound);
    addAt(Middle + Vec2{50, 0}, make<Sprite>(frame))->setMaterial(&ProgramCache::current().greyScale());

    std::swap(mix[1], mix[2]);
    expectColors({{{-50, 0}, Blue}, {{}, Green}, {{50, 0}, {54, 54, 54}}});
}

TEST_F(Drawing, ABrokenProgramIsLoggedOnceAndDrawsNothing) {
    addAt(Middle, make<Sprite>(plain(Red)))->setMaterial(materialOf("void main() { nonsense(); }"));
    expectColors({{{}, Black}});
    expectColors({{{}, Black}});
    EXPECT_THAT(log.take(LogLevel::Error), testing::ElementsAre(testing::HasSubstr("nonsense")));
}

TEST_F(Drawing, AProgramBuiltAfterTheCompilerIsLetGoDrawsLikeOneBuiltBefore) {
    constexpr const char* Swapped = "void main() { gl_FragColor = picture(v_point).grba; }";
    addAt(Middle, make<Sprite>(plain(Green)))->setMaterial(materialOf(Swapped));
    expectColors({{{}, Red}});

    Renderer::current().releaseCompiler();
    addAt(Middle + Vec2{50, 0}, make<Sprite>(plain(Green)))->setMaterial(materialOf(Swapped));
    addAt(Middle - Vec2{50, 0}, make<Sprite>(plain(Red)))->setMaterial(&ProgramCache::current().greyScale());
    expectColors({{{}, Red}, {{50, 0}, Red}, {{-50, 0}, {54, 54, 54}}});
}

TEST_F(Drawing, EverythingIsDrawnAgainAfterTheRendererIsRecreated) {
    addAt(Middle, make<Sprite>(plain(Green)))
        ->setMaterial(materialOf("void main() { gl_FragColor = picture(v_point).grba; }"));
    Ref<SpriteFrame> fromBefore = plain(Blue);
    auto* other = addAt(Middle + Vec2{50, 0}, make<Sprite>(fromBefore));
    expectColors({{{}, Red}, {{50, 0}, Blue}});
    other->setFrame(plain(White));

    int heard = 0;
    EventBus::current().subscribe(std::string(RendererRecreatedEvent), 0, [&] { ++heard; });
    engine().recreateRenderer();
    EXPECT_EQ(heard, 1);
    expectColors({{{}, Red}, {{50, 0}, White}});

    // Its old name may belong to another texture by now.
    fromBefore = nullptr;
    step();
    expectColors({{{}, Red}, {{50, 0}, White}});
}

TEST_F(Drawing, ARenderTargetHasItsOwnSizeAStencilAndStraightAlpha) {
    addAt({240, 240}, make<ShapeClip>(*make<Disc>(50, 32)))->addChild(make<ColorLayer>(Red.withAlpha(128)));
    Renderer& renderer = Renderer::current();
    const auto capture = [&](Extent extent) {
        return renderer.drawToImage(extent, {{}, visibleSize()}, [&] { scene().visit(renderer, {}); });
    };
    const Image image = capture({960, 640});
    ASSERT_EQ(image.extent(), (Extent{960, 640}));
    EXPECT_EQ(image.at(500, 140), Red.withAlpha(128));
    EXPECT_EQ(image.at(700, 140).a, 0);

    EXPECT_TRUE(capture({0, 0}).pixels().empty());
    EXPECT_EQ(log.take(LogLevel::Error).size(), 1);
    expectColors({{{10, 90}, {128, 0, 0}}});
}

TEST_F(Drawing, AChangeOfSceneFadesThroughBlack) {
    add(make<ColorLayer>(Red));
    SceneManager::current().show(make<Scene>(make<ColorLayer>(Green)), 1);
    for (const Color expected : {Color{127, 0, 0}, Black, Color{0, 127, 0}, Green}) {
        step(0.25f);
        expectColors({{{}, expected}});
    }
}

} // namespace
} // namespace stage
