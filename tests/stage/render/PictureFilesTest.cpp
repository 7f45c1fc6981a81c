#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/render/SpriteFrameCache.hpp"
#include "platform/stage/render/TextureCache.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "platform/stage/storage/FileSystem.hpp"
#include "tests/support/stage/StageFixture.hpp"

#include <SDL_image.h>

namespace stage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PictureFiles : public support::StageFixture {
protected:
    /// 80 by 40 pixels: red, but for a green top right quarter.
    std::string writePng(const std::string& name) {
        Image image({80, 40}, color::Red);
        for (int y = 0; y < 20; ++y) {
            std::fill_n(&image.at(40, y), 40, color::Green);
        }
        EXPECT_TRUE(image.savePng(assets.write(name, "")));
        return FileSystem::current().readText(name);
    }

    void writeSheet(const std::string& name, const std::string& image, const std::string& frames) {
        assets.write(name, "<plist><dict><key>image</key><string>" + image +
                               "</string><key>frames</key><dict>" + frames + "</dict></dict></plist>");
    }
};

TEST_F(PictureFiles, ASheetIsMeasuredInPointsAndDecodedOnlyWhenDrawn) {
    writePng("art/sheet.png");
    writeSheet("art/sheet.plist", "sheet.png", "<key>green</key><string>44 4 32 12</string>");
    Screen::current().setContentScale(4);
    SpriteFrameCache::current().addSheet("art/sheet.plist");

    Sprite* sprite = add(Sprite::ofFrame("green"));
    sprite->setPosition({100, 100});
    EXPECT_EQ(sprite->contentSize(), (Size{8, 3}));
    advance(1);
    const Texture* texture = TextureCache::current().load("art/sheet.png");
    EXPECT_EQ(texture, &sprite->frame()->texture());
    EXPECT_FALSE(texture->isLoaded());

    EXPECT_THAT(colorAt({100, 100}), isNear(color::Green));
    EXPECT_TRUE(texture->isLoaded());
}

// A sheet's pictures wait for their first draw, since a scene shows few of them; the file of a node that is
// made, or a skeleton's, is about to be shown, and is decoded on a worker at once.
TEST_F(PictureFiles, ThePictureOfANodeIsDecodedAheadAndShownAsOneDecodedWhenDrawn) {
    writePng("art/sheet.png");
    writeSheet("art/sheet.plist", "sheet.png", "<key>green</key><string>44 4 32 12</string>");
    SpriteFrameCache::current().addSheet("art/sheet.plist");
    EXPECT_FALSE(TextureCache::current().load("art/sheet.png")->isDecodingAhead());

    Sprite* ahead = add(Sprite::ofFile("art/sheet.png"));
    const Texture& texture = ahead->frame()->texture();
    EXPECT_TRUE(texture.isDecodingAhead());
    ahead->setPosition({120, 160});
    Sprite* drawn = add(make<Sprite>(
        make<SpriteFrame>(*make<Texture>(*Image::decode(*FileSystem::current().read("art/sheet.png"))))));
    drawn->setPosition({360, 160});
    const Image shot = screenshot();
    EXPECT_TRUE(texture.isLoaded());
    EXPECT_FALSE(texture.isDecodingAhead());
    for (int y = 120; y < 200; ++y) {
        for (int x = 60; x < 180; ++x) {
            ASSERT_EQ(shot.at(x, y), shot.at(x + 240, y)) << x << ", " << y;
        }
    }
}

TEST_F(PictureFiles, AChangeOfSceneUnloadsThePicturesThatItLeavesBehind) {
    writePng("left.png");
    writePng("shared.png");
    const Texture& left = add(Sprite::ofFile("left.png"))->frame()->texture();
    add(Sprite::ofFile("shared.png"));
    screenshot();
    step();
    EXPECT_TRUE(left.isLoaded());

    SceneManager::current().show(make<Scene>(Sprite::ofFile("shared.png")));
    step();
    EXPECT_THAT(colorAt({20, 12}), isNear(color::Green));
    EXPECT_FALSE(left.isLoaded());
}

TEST_F(PictureFiles, AJpegIsShownLikeAPng) {
    writePng("photo.png");
    SDL_Surface* surface = IMG_Load((assets.path() / "photo.png").c_str());
    ASSERT_EQ(IMG_SaveJPG(surface, (assets.path() / "photo.jpg").c_str(), 100), 0);
    SDL_FreeSurface(surface);

    const Sprite* sprite = add(Sprite::ofFile("photo.jpg"));
    EXPECT_EQ(sprite->contentSize(), (Size{80, 40}));
    EXPECT_THAT(colorAt({20, 12}), isNear(color::Green));
}

TEST_F(PictureFiles, ABadPictureIsReportedOnceByNameAndShowsNothing) {
    const std::string png = writePng("good.png");
    std::string vast = png;
    vast.replace(16, 8, "\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f");
    assets.write("text.png", "no picture at all");
    assets.write("cut.png", png.substr(0, 40));
    assets.write("cut.jpg", "\xff\xd8\xff\xe0\x7f\x7f and no more");
    assets.write("vast.png", vast);

    for (const char* name : {"missing.png", "text.png", "cut.png", "cut.jpg", "vast.png"}) {
        add(Sprite::ofFile(name));
        screenshot();
        EXPECT_THAT(colorAt({1, 1}), isNear(color::Black)) << name;
        EXPECT_THAT(log.take(AssetTag), ElementsAre(HasSubstr(name)));
    }
    EXPECT_FALSE(Image::decode(vast));
    EXPECT_FALSE(Image::decode(""));
}

TEST_F(PictureFiles, ABadSheetOrFrameIsReportedAndSparesTheRest) {
    writePng("sheet.png");
    writeSheet("orphan.plist", "gone.png", "<key>orphan</key><string>0 0 1 1</string>");
    writeSheet("mixed.plist", "sheet.png",
               "<key>good</key><string>0 0 80 40</string><key>outside</key><string>1 0 80 40</string>"
               "<key>short</key><string>0 0 8</string>");
    auto& frames = SpriteFrameCache::current();
    frames.addSheet("orphan.plist");
    frames.addSheet("mixed.plist");
    EXPECT_THAT(log.take(AssetTag),
                ElementsAre(HasSubstr("gone.png"), HasSubstr("outside"), HasSubstr("short")));

    Sprite* sprite = add(Sprite::ofFrame("good"));
    EXPECT_THAT(colorAt({20, 12}), isNear(color::Green));
    sprite->showFrame("outside");
    EXPECT_THAT(colorAt({20, 12}), isNear(color::Black));
    EXPECT_EQ(frames.find("orphan"), nullptr);
    EXPECT_THAT(log.take(AssetTag), ElementsAre(HasSubstr("outside")));
}

// Made at twice the screen's pixels, art is kept at half its size until a part of it is drawn larger, and
// gets mipmaps only once a part is drawn smaller; it looks the same as a whole picture with mipmaps would.
TEST_F(PictureFiles, ArtIsKeptAtTheSizeThatTheScreenShowsAndLooksAsItDidWhole) {
    Image art({96, 96});
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            art.at(x, y) =
                Color{static_cast<std::uint8_t>(x * 37 % 256), static_cast<std::uint8_t>(y * 53 % 256),
                      static_cast<std::uint8_t>((x ^ y) * 11 % 256),
                      static_cast<std::uint8_t>((x + y) % 2 == 0 ? 255 : 40)};
        }
    }
    ASSERT_TRUE(art.savePng(assets.write("art.png", "")));
    Screen::current().setContentScale(2);
    Sprite* shrunk = add(make<Sprite>(SpriteFrame::ofFile("art.png")));
    Sprite* whole = add(make<Sprite>(make<SpriteFrame>(*make<Texture>(art))));
    shrunk->setPosition({120, 160});
    whole->setPosition({360, 160});
    for (const float scale : {1.0f, 0.3f, 1.7f, 1.0f}) {
        shrunk->setScale(scale);
        whole->setScale(scale);
        const Image shot = screenshot();
        int differing = 0;
        for (int y = 40; y < 280; ++y) {
            for (int x = 0; x < 240; ++x) {
                const Color a = shot.at(x, y);
                const Color b = shot.at(x + 240, y);
                differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 1;
            }
        }
        EXPECT_EQ(differing, 0) << "at a scale of " << scale;
    }
}

TEST_F(PictureFiles, ArtIsDecodedOnceWhateverTheSizeAtWhichItIsFirstDrawn) {
    const Image art({96, 96}, Color{200, 120, 40, 255});
    Screen::current().setContentScale(2);
    for (const float scale : {1.0f, 0.3f, 1.7f}) {
        int decoded = 0;
        auto* texture = make<Texture>(art.extent(), [&] {
            ++decoded;
            return std::optional(art);
        });
        texture->shrinkForScreen();
        Sprite* sprite = add(make<Sprite>(make<SpriteFrame>(*texture)));
        sprite->setPosition({240, 160});
        sprite->setScale(scale);
        screenshot();
        screenshot();
        EXPECT_EQ(decoded, 1) << "at a scale of " << scale;
        sprite->removeFromParent();
    }
}

} // namespace
} // namespace stage
