/*
 * Derives a layout from the text, font and format, and a texture from the layout and the ink.
 * `change` discards both when a setter brings a different value, and the next use rebuilds them.
 * The font is looked up together with the layout, so code that uses `font_` has to call `layout`
 * first.
 */
#include "platform/stage/text/Label.hpp"

#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/text/Font.hpp"
#include "platform/stage/text/FontCache.hpp"
#include "platform/stage/text/TextPicture.hpp"
#include "platform/stage/text/Utf8.hpp"

namespace stage {
namespace {

/// Text smaller than this, in pixels to the em, leaves no mark.
constexpr float SmallestVisibleSize = 1;

} // namespace

Label::Label(std::string_view text, std::string_view fontFile, float fontSize)
    : text_(printable(text)), fontFile_(fontFile), format_{.fontSize = fontSize} {
    setAnchor(anchor::Middle);
}

void Label::setText(std::string_view text) {
    change(text_, printable(text));
}

void Label::setFont(std::string_view file) {
    change(fontFile_, std::string(file));
}

void Label::copyTextFrom(const Label& other) {
    change(text_, other.text_);
    change(fontFile_, other.fontFile_);
    change(format_, other.format_);
    change(ink_, other.ink_);
}

const TextLayout& Label::layout() const {
    if (!layout_) {
        font_ = FontCache::current().trueType(fontFile_);
        // Without a font the layout keeps the box's size but has no lines and a font size of 0,
        // which `caretAt` and `draw` rely on to leave `font_` alone.
        layout_ = font_ ? TextLayout::of(text_, *font_, format_) : TextLayout{.size = format_.box};
    }
    return *layout_;
}

Rect Label::caretAt(std::size_t offset) const {
    return layout().lines.empty() ? Rect{} : layout().caretAt(offset, *font_);
}

bool Label::canDraw(char32_t character) const {
    // Called for its effect: it makes sure that `font_` has been looked up.
    layout();
    return font_ && font_->canDraw(character);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    const float natural = renderer.pixelsPerPoint();
    // The longer axis decides, so a label stretched unevenly has enough pixels both ways: at 2
    // pixels to the point and axes of 1 and 3, this is 6.
    const float shown = natural * std::max(state.transform.xAxis.length(), state.transform.yAxis.length());
    // The size test also turns away a label whose font is missing, since its layout has font size
    // 0. `rasterise` may therefore dereference `font_`.
    if (text_.empty() || state.tint.a == 0 || layout().fontSize * shown < SmallestVisibleSize) {
        return;
    }
    rasterise(shown, natural);
    const auto fill = [&] { renderer.fill(alignedToPixels(state, natural), textureArea_, {texture_}); };
    if (format_.overflow == Overflow::Clip) {
        renderer.clipToRect(state.transform.bounds(contentRect()), fill);
    } else {
        fill();
    }
}

void Label::rasterise(float shownDensity, float naturalDensity) {
    // `follow` stands first because it counts frames and has to run even when the texture is
    // missing.
    if (density_.follow(shownDensity, naturalDensity) || texture_ == nullptr) {
        TextPicture picture = TextPicture::of(layout(), *font_, ink_, density_.value());
        texture_ = make<Texture>(std::move(picture.image), Texture::Filter::Linear);
        textureArea_ = picture.area;
    }
}

// Text between two pixels is blurred, but text that jumps from pixel to pixel shakes against what it moves
// with.
DrawState Label::alignedToPixels(DrawState state, float pixelsPerPoint) {
    const Vec2 origin = state.transform.origin;
    // An origin equal to the last one means the label rests, as does the first draw. Only then is
    // the picture's corner moved to a whole pixel: at 2 pixels to the point, a corner at pixel
    // 10.3 shifts by -0.15 points.
    if (std::exchange(lastOrigin_, origin).value_or(origin) == origin) {
        const Vec2 corner = state.transform.apply(textureArea_.origin) * pixelsPerPoint;
        state.transform.origin +=
            (Vec2{std::round(corner.x), std::round(corner.y)} - corner) / pixelsPerPoint;
    }
    return state;
}

} // namespace stage
