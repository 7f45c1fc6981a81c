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

} // namespace
} // namespace stage
