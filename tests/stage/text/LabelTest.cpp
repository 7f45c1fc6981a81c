/*
 * Checks labels by the pixels and sizes they end up with on the fixture's stage. Fonts written to
 * a temporary folder are found through a search path that the fixture adds, and each label is put
 * into the scene before a screenshot is taken or its size is read.
 */
#include "platform/stage/text/Label.hpp"

#include "platform/stage/render/ProgramCache.hpp"
#include "platform/stage/storage/FileSystem.hpp"
#include "platform/stage/text/BitmapLabel.hpp"
#include "tests/support/stage/LogCapture.hpp"
#include "tests/support/stage/StageFixture.hpp"
#include "tests/support/stage/TempFolder.hpp"

namespace stage {
namespace {

class Labels : public support::StageFixture {
protected:
    Labels() { FileSystem::current().addSearchPath(fontFolder.path()); }

    // The anchor makes the position the label's lower left corner, so expected pixels can be
    // worked out from it.
    template <class T>
    T& show(T* label, Vec2 position) {
        label->setAnchor(anchor::BottomLeft);
        label->setPosition(position);
        scene().addChild(label);
        return *label;
    }

    support::TempFolder fontFolder;
};

TEST_F(Labels, AtRestTextHasTheSamePixelsHoweverItCameToItsSizeAndPlace) {
    Label& label = show(make<Label>("Thùng phá sảnh", "", 30), {20, 20});
    const Image direct = screenshot();
    // Guards against two empty pictures that would match as well.
    ASSERT_GT(std::ranges::count(direct.pixels(), color::White), 100);

    label.setFontSize(10);
    // Has the text drawn once at size 10, so a picture of that size exists that must not simply be
    // stretched to three times.
    screenshot();
    label.setScale(3);
    label.moveBy({0.02f, 0});
    // Sharpness may come only after the scale has rested for some frames. The shift of 0.02 must
    // not blur the letters or move them.
    for (int frame = 0; frame < 6; ++frame) {
        screenshot();
    }
    EXPECT_TRUE(std::ranges::equal(screenshot().pixels(), direct.pixels()));
}

TEST_F(Labels, ACharacterThatTheFontLacksIsAPictureInItsOwnColoursBetweenTheLetters) {
    // White and grey have equal channels and give 0, so only the emoji's warm colours count.
    const auto isColoured = [](Color pixel) { return std::max({pixel.r, pixel.g, pixel.b}) - pixel.b > 60; };
    Label& label = show(make<Label>("Tố 😀❤️ x", "", 30), {20, 20});
    EXPECT_GT(std::ranges::count_if(screenshot().pixels(), isColoured), 200);
    EXPECT_TRUE(label.canDraw(U'😀'));
    EXPECT_FALSE(label.canDraw(U'\U0010fffd'));
}

TEST_F(Labels, ABitmapLabelPlacesScalesAndGreysItsGlyphs) {
    Screen::current().setContentScale(2);
    ASSERT_TRUE(Image({40, 40}, color::Red).savePng(fontFolder.path() / "digits.png"));
    // The font counts in pixels, two to a point here. The question mark has no glyph and takes no
    // room, so the text is 2 * 40 / 2 = 40 wide and 60 / 2 = 30 high.
    fontFolder.write("digits.fnt", R"({"image": "digits.png", "size": 6, "lineHeight": 60,
        "glyphs": {"1": {"rect": [8, 8, 20, 20], "offset": [10, 8], "advance": 40}}})");
    BitmapLabel& label = show(make<BitmapLabel>("1?1", "digits.fnt"), {});
    EXPECT_EQ(label.contentSize(), (Size{40, 30}));

    label.setFontSize(12);
    EXPECT_EQ(label.contentSize(), (Size{80, 60}));
    // At twice the font's size one font pixel is one point. The second glyph spans 40 + 10 = 50 to
    // 70 across, and from 60 - 8 = 52 down to 32, so the next two points lie just left of it and
    // just below.
    EXPECT_EQ(colorAt({52, 50}), color::Red);
    EXPECT_EQ(colorAt({48, 50}), color::Black);
    EXPECT_EQ(colorAt({52, 30}), color::Black);

    label.setMaterial(&ProgramCache::current().greyScale());
    const Color grey = colorAt({52, 50});
    // The glyph is pure red, so equal channels can only come from the material.
    EXPECT_TRUE(grey.r > 0 && grey.r == grey.g);
}

TEST_F(Labels, AMissingOrMalformedFontIsReportedOnceAndATrueTypeOneHasAStandIn) {
    support::LogCapture log;
    fontFolder.write("broken", R"({"image": 5})");
    fontFolder.write("empty", "");
    const Size standIn = show(make<Label>("1", ""), {}).contentSize();
    ASSERT_NE(standIn, Size{});
    for (const char* font : {"missing", "broken", "empty"}) {
        for (int use = 0; use < 2; ++use) {
            EXPECT_EQ(show(make<Label>("1", font), {}).contentSize(), standIn);
            EXPECT_EQ(show(make<BitmapLabel>("1", font), {}).contentSize(), Size{});
        }
        // Four labels were made with each font, and each of the two kinds reports it once.
        EXPECT_EQ(log.take(AssetTag).size(), 2U) << font;
    }
}

} // namespace
} // namespace stage
