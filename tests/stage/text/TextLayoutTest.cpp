/*
 * Checks how text is broken into lines, sized and painted, without a window or a scene. A layout
 * is made from text and format, then painted into a picture in memory, and the painted pixels are
 * measured in points, so that layout and painting are held against each other. Expected values
 * come from the font's own measures and not from fixed numbers, so they don't depend on which font
 * is found.
 */
#include "platform/stage/storage/FileSystem.hpp"
#include "platform/stage/text/Font.hpp"
#include "platform/stage/text/FontCache.hpp"
#include "platform/stage/text/RasterDensity.hpp"
#include "platform/stage/text/TextPicture.hpp"
#include "platform/stage/text/Utf8.hpp"

#include <gtest/gtest.h>

namespace stage {
namespace {

using Texts = std::vector<std::string>;

class Typesetting : public testing::Test {
protected:
    TextLayout laidOut(std::string_view text, const TextFormat& format) const {
        return TextLayout::of(text, *font, format);
    }

    float widthOf(std::string_view line) const { return laidOut(line, {}).size.width; }

    /// The box around what is painted in `color`, in points.
    Rect inkOf(const TextLayout& layout, float density, const TextInk& ink = {},
               Color color = color::White) const {
        // Scans the whole picture, as the ink may reach outside the layout's box.
        const TextPicture picture = TextPicture::of(layout, *font, ink, density);
        std::optional<Rect> box;
        for (int y = 0; y < picture.image.height(); ++y) {
            for (int x = 0; x < picture.image.width(); ++x) {
                // Faint edge pixels are left out, and the alpha is replaced before comparing, so a
                // half covered pixel still counts as its colour.
                if (const Color pixel = picture.image.at(x, y);
                    pixel.a > 64 && pixel.withAlpha(Opaque) == color) {
                    // Image rows run down while points run up. In a picture 40 pixels high at
                    // density 4, row 0 starts at 39 / 4 = 9.75 points above the area's origin.
                    const Vec2 corner{static_cast<float>(x),
                                      static_cast<float>(picture.image.height() - 1 - y)};
                    const Rect cell{picture.area.origin + corner / density, Size{1, 1} / density};
                    box = box.value_or(cell).united(cell);
                }
            }
        }
        return box.value_or(Rect{});
    }

    FileSystem files{"/"};
    FontCache fonts;
    // Comes from the cache declared above it, so the order of the two matters.
    std::shared_ptr<const Font> font = fonts.trueType({});
};

TEST_F(Typesetting, LinesEndAtSpacesAndInsideAWordOnlyWhenAskedOrForced) {
    // The margin keeps rounding from breaking a line that fits exactly. The height of 0 sets no
    // limit.
    const Size box{widthOf("xxx xxx") + 0.1f, 0};
    const struct {
        std::string text;
        // Blanks vanish where a line wraps but stay after a line break in the text, and a final
        // break adds an empty line. A word too long for the box first gets a line of its own and
        // is then cut, unless breaksWords lets it fill the line before. Even in a box 1 wide a
        // letter keeps its combining marks.
        TextFormat format;
        Texts lines;
    } cases[] = {
        {"", {.box = box}, {""}},
        {"xxx xxx   xx xxxxx", {.box = box}, {"xxx xxx", "xx", "xxxxx"}},
        {"x\n\n x\n", {}, {"x", "", " x", ""}},
        {"xx xxxxxxxx", {.box = box}, {"xx", "xxxxxx", "xx"}},
        {"xx xxxxxxxx", {.box = box, .breaksWords = true}, {"xx xxxx", "xxxx"}},
        {"xxx xxx xxx", {.box = box, .wraps = false}, {"xxx xxx xxx"}},
        {"ệe\u0323\u0302", {.box = {1, 0}}, {"ệ", "e\u0323\u0302"}},
    };
    for (const auto& [text, format, expected] : cases) {
        Texts lines;
        for (const TextLayout::Line& line : laidOut(text, format).lines) {
            lines.push_back(line.text);
        }
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST_F(Typesetting, ShrinkingStopsAtTheLargestSizeThatFitsAndKeepsWordsWhole) {
    const auto shrunk = [&](std::string_view text, Size box) {
        return laidOut(text, {.box = box, .overflow = Overflow::Shrink});
    };
    EXPECT_EQ(shrunk("Call", {100, 30}).fontSize, 12);
    // Half the width needs half of the default size of 12. The word isn't cut to stay larger.
    EXPECT_NEAR(shrunk("Tournament", {widthOf("Tournament") / 2, 100}).fontSize, 6, 0.11);

    const TextLayout twoLines = shrunk("Tố một nửa số tiền", {45, 20});
    EXPECT_EQ(twoLines.lines.size(), 2U);
    // Two lines share a height of 20, so each gets 10, and the line height is given per unit of
    // font size.
    EXPECT_NEAR(twoLines.fontSize, 10 / font->lineHeight(), 0.11);
    EXPECT_EQ(twoLines.size, (Size{45, 20}));
}

TEST_F(Typesetting, InkLiesWhereTheLayoutPutItAtEveryDensity) {
    const TextLayout layout = laidOut(
        "HHHHHHHHHHHHHHHHHHHH",
        {.fontSize = 9, .box = {200, 50}, .align = TextAlign::Right, .verticalAlign = VerticalAlign::Bottom});
    for (const float density : {1.5f, 2.37f, 3.375f}) {
        const Rect ink = inkOf(layout, density);
        // The last letter may keep a little space of its own at the edge but must not pass it.
        EXPECT_NEAR(ink.right(), 200 - 0.7, 0.7) << density;
        // The letters stand on the baseline, which lies the descent above the box's bottom. A
        // pixel at density 1.5 is 0.67 points, so the tolerance leaves no room for rounding to a
        // pixel.
        EXPECT_NEAR(ink.bottom(), 9 * (font->lineHeight() - font->ascent()), 0.01) << density;
    }
}

TEST_F(Typesetting, StackedMarksRiseAboveTheLineWithoutMovingItsBaseline) {
    const TextLayout plain = laidOut("HA", {.fontSize = 20});
    // The same letter, once as a single character and once with combining marks.
    for (const char* text : {"HẨ", "HA\u0302\u0309"}) {
        const Rect ink = inkOf(laidOut(text, {.fontSize = 20}), 4);
        EXPECT_NEAR(ink.bottom(), inkOf(plain, 4).bottom(), 0.01) << text;
        // The marks rise past the line's own height, so the picture has to be larger than the
        // layout.
        EXPECT_GT(ink.top(), plain.size.height + 0.5f) << text;
    }
}

TEST_F(Typesetting, TheOutlineSurroundsTheGlyphsAndTheShadowFallsBesideThem) {
    const TextLayout layout = laidOut("H", {.fontSize = 20});
    const Rect glyph = inkOf(layout, 4);
    const TextInk ink{.outline = TextOutline{color::Red, 2}, .shadow = TextShadow{color::Green, {6, -7}}};

    EXPECT_NEAR(inkOf(layout, 4, ink, color::Red).left(), glyph.left() - 2, 0.3);
    // The shadow is cast by the outlined glyph, so the outline's 2 comes on top of its offset of
    // 6.
    EXPECT_NEAR(inkOf(layout, 4, ink, color::Green).right(), glyph.right() + 2 + 6, 0.3);
    EXPECT_NEAR(inkOf(layout, 4, ink, color::Green).bottom(), glyph.bottom() - 2 - 7, 0.3);
}

TEST(Utf8, BrokenSequencesAreReplacedAndControlsDropped) {
    using namespace std::string_view_literals;
    // The literal's suffix keeps the text whole beyond its zero byte. A line feed is the one
    // control that stays.
    EXPECT_EQ(printable("a\0\r\nb\xff!"sv), "a\nb\ufffd!");
    // Cut off after two bytes of three, which makes one replacement and not two.
    EXPECT_EQ(printable("Vi\xe1\xbb"), "Vi\ufffd");
}

TEST(RasterDensity, AScaleAnimationCostsAFewPicturesAndEndsOnAnExactOne) {
    RasterDensity density;
    int pictures = 0;
    for (float frame = 1; frame <= 600; ++frame) {
        // Grows to 3 within 30 frames and then sways by 0.15 around it, without ever resting.
        const float shown = frame <= 30 ? frame / 10 : 3 + 0.15f * std::sin(frame / 20);
        pictures += density.follow(shown, 3) ? 1 : 0;
        // The picture may be stretched a little, by less than 1 / 0.85, in exchange for not being
        // painted anew each frame.
        EXPECT_GT(density.value(), shown * 0.85f);
    }
    EXPECT_LE(pictures, 2);

    // Once the scale has rested for a while, the density has to match it exactly.
    for (int frame = 0; frame < 10; ++frame) {
        density.follow(1.5f, 3);
    }
    EXPECT_EQ(density.value(), 1.5f);
}

} // namespace
} // namespace stage
