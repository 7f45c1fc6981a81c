/*
 * Turns a laid out text into an image and the area, in points, that the image covers. It first
 * estimates how far ink can reach and fits a pixel grid around that. The font then paints letters
 * and colour pictures into separate layers, whose union serves as the shape for outline and
 * shadow. Finally the layers are laid over each other from the back to the front.
 */
#include "platform/stage/text/TextPicture.hpp"

#include "platform/stage/text/Coverage.hpp"
#include "platform/stage/text/Font.hpp"

namespace stage {
namespace {

constexpr float LongestSide = 4000;

// How far ink may lie from a line's baseline and beyond its ends, in ems: enough for two marks on a capital.
constexpr float InkAbove = 1.3f;
constexpr float InkBelow = 0.4f;
constexpr float InkBeside = 0.2f;

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

Rect inkBounds(const TextLayout& layout, const TextInk& ink) {
    float margin = ink.outline ? std::abs(ink.outline->width) : 0;
    // The margin is the same on all sides, whichever way the shadow falls: an outline of 2, an
    // offset of (3, 4) and a blur of 1 make 2 + 5 + 1 = 8.
    margin += ink.shadow ? ink.shadow->offset.length() + std::abs(ink.shadow->blur) : 0;
    const Vec2 before = Vec2{InkBeside, InkBelow} * layout.fontSize + Vec2{margin, margin};
    const Vec2 after = Vec2{InkBeside, InkAbove} * layout.fontSize + Vec2{margin, margin};

    // Starts from the first pen, so the layout must have at least one line.
    Rect bounds{layout.lines.front().pen, {}};
    for (const TextLayout::Line& line : layout.lines) {
        bounds = bounds.united(Rect::between(line.pen - before, line.pen + Vec2{line.width, 0} + after));
    }
    return bounds;
}

// Colours are not premultiplied, hence the division by the joint alpha. `top` must not be fully
// transparent, as over an empty pixel that would divide by zero; both callers skip such pixels.
Color over(Color top, Color bottom) {
    const int showing = Color::modulate(bottom.a, Opaque - top.a);
    const int alpha = top.a + showing;
    const auto mixed = [&](int upper, int lower) {
        return static_cast<std::uint8_t>((upper * top.a + lower * showing) / alpha);
    };
    return {mixed(top.r, bottom.r), mixed(top.g, bottom.g), mixed(top.b, bottom.b),
            static_cast<std::uint8_t>(alpha)};
}

/// Lays `shape` over the image in one colour, moved right and down by whole pixels.
void stamp(Image& image, const Coverage& shape, Color color, int right = 0, int down = 0) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Looks back by the shift: with `right` 3, column 10 takes the shape's column 7. Near
            // the edges the coordinates fall outside the shape.
            if (const std::uint8_t alpha = Color::modulate(shape.at(x - right, y - down), color.a);
                alpha != 0) {
                image.at(x, y) = over(color.withAlpha(alpha), image.at(x, y));
            }
        }
    }
}

/// The letters take the ink's colour and the pictures keep their own; both cast the outline and the shadow.
Image inked(const Coverage& shapes, const Coverage& letters, const Image* pictures, const TextInk& ink,
            float density) {
    Image image({shapes.width(), shapes.height()});
    const Coverage outlined = ink.outline ? shapes.grown(ink.outline->width * density) : Coverage();
    if (ink.shadow) {
        // With an outline, the shadow is that of the outlined shape.
        const Coverage& caster = ink.outline ? outlined : shapes;
        const Vec2 offset = ink.shadow->offset * density;
        stamp(image, caster.blurred(std::max(rounded(ink.shadow->blur * density), 0)), ink.shadow->color,
              rounded(offset.x), rounded(-offset.y));
    }
    if (ink.outline) {
        stamp(image, outlined, ink.outline->color);
    }
    stamp(image, letters, ink.color);
    for (int y = 0; pictures != nullptr && y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (const Color picture = pictures->at(x, y); picture.a != 0) {
                image.at(x, y) = over(picture, image.at(x, y));
            }
        }
    }
    return image;
}

} // namespace

TextPicture TextPicture::of(const TextLayout& layout, const Font& font, const TextInk& ink, float density) {
    const Rect bounds = inkBounds(layout, ink);
    // Lowers the density for large texts to limit the image: bounds 1000 points wide and less high
    // get at most 4 pixels to the point.
    density = std::min(density, LongestSide / std::max(bounds.size.width, bounds.size.height));

    // The pixel grid passes through the first pen, so that one line lies exactly where it was laid out.
    const Vec2 firstPen = layout.lines.front().pen;
    // Rounds outwards to whole pixels from the pen, so no ink is cut off: at density 2, a left
    // edge 2.3 points before the pen moves out to 5 pixels, or 2.5 points.
    const Vec2 topLeft = firstPen + Vec2{std::floor((bounds.left() - firstPen.x) * density),
                                         std::ceil((bounds.top() - firstPen.y) * density)} /
                                        density;
    const Size pixels{std::ceil((bounds.right() - topLeft.x) * density),
                      std::ceil((topLeft.y - bounds.bottom()) * density)};

    const Extent extent{rounded(pixels.width), rounded(pixels.height)};
    Coverage letters(extent.width, extent.height);
    Image pictures(extent);
    bool pictured = false;
    for (const TextLayout::Line& line : layout.lines) {
        const Vec2 pen = (line.pen - topLeft) * density;
        // `paint` comes before `pictured` in the condition, or the lines after the first with
        // pictures would not be painted.
        pictured = font.paint(line.text, layout.fontSize * density, rounded(pen.x), rounded(-pen.y), letters,
                              pictures) ||
                   pictured;
    }
    // A copy, because `letters` must stay without the pictures: it alone is filled with the ink's
    // colour.
    Coverage shapes = letters;
    for (int y = 0; pictured && y < extent.height; ++y) {
        for (int x = 0; x < extent.width; ++x) {
            shapes.cover(x, y, pictures.at(x, y).a);
        }
    }
    // The area's origin is its bottom left corner, and its size comes from the rounded pixels, not
    // from `bounds`, so that the image is not stretched.
    return {inked(shapes, letters, pictured ? &pictures : nullptr, ink, density),
            {topLeft - Vec2{0, pixels.height / density}, pixels / density}};
}

} // namespace stage
