/*
 * Lays out and draws one line of glyphs. `glyphs_` points into the font that `font_` holds, so a
 * change of text or font looks them up again. Measuring and drawing use the same scale, the
 * label's font size over the font's own.
 */
#include "platform/stage/text/BitmapLabel.hpp"

#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/text/FontCache.hpp"
#include "platform/stage/text/Utf8.hpp"

namespace stage {

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile) : text_(printable(text)) {
    setAnchor(anchor::Middle);
    setFont(fontFile);
}

void BitmapLabel::setText(std::string_view text) {
    text_ = printable(text);
    findGlyphs();
}

void BitmapLabel::setFont(std::string_view file) {
    // Letting go of the old font may leave `glyphs_` dangling until `findGlyphs` has run.
    font_ = file.empty() ? nullptr : FontCache::current().bitmap(file);
    findGlyphs();
}

float BitmapLabel::fontSize() const {
    return fontSize_.value_or(font_ ? font_->size() : 0);
}

Size BitmapLabel::contentSize() const {
    if (!font_) {
        return {};
    }
    float width = 0;
    for (const BitmapFont::Glyph* glyph : glyphs_) {
        width += glyph->advance;
    }
    // At size 30 in a font of size 20 the scale is 1.5, so advances of 10 and 12 make a width of
    // 33.
    return Size{width, font_->lineHeight()} * (fontSize() / font_->size());
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
    if (!font_) {
        return;
    }
    const float scale = fontSize() / font_->size();
    DrawState pen{state.transform * Transform::placing({}, 0, {scale, scale}), state.tint};
    for (const BitmapFont::Glyph* glyph : glyphs_) {
        renderer.fill(pen, glyph->area, glyph->frame->paint(Blend::Normal, material_));
        // The axis already carries the scale, so the advance is used as the font gives it.
        pen.transform.origin += pen.transform.xAxis * glyph->advance;
    }
}

void BitmapLabel::findGlyphs() {
    glyphs_ = font_ ? font_->glyphsOf(text_) : std::vector<const BitmapFont::Glyph*>();
}

} // namespace stage
