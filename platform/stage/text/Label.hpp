#pragma once

#include "platform/stage/render/Texture.hpp"
#include "platform/stage/scene/Node.hpp"
#include "platform/stage/text/RasterDensity.hpp"
#include "platform/stage/text/TextLayout.hpp"
#include "platform/stage/text/Textual.hpp"

#include <memory>

namespace stage {

/// Text in a TrueType font, anchored at its middle. Its content size is its box or, without one, the text's.
///
/// Setting things costs nothing: the text is laid out when its size is asked for, and rasterised when it is
/// drawn, with as many pixels as it takes up on the screen.
class Label : public Node, public Textual {
public:
    /// Without a file, the font is the system's.
    explicit Label(std::string_view text = {}, std::string_view fontFile = {},
                   float fontSize = TextFormat{}.fontSize);

    const std::string& text() const override { return text_; }
    void setText(std::string_view text) override;

    const std::string& fontFile() const { return fontFile_; }
    void setFont(std::string_view file);

    const TextFormat& format() const { return format_; }
    void setFontSize(float size) { change(format_.fontSize, size); }
    void setBox(Size box) { change(format_.box, box); }
    void setAlign(TextAlign align) { change(format_.align, align); }
    void setVerticalAlign(VerticalAlign align) { change(format_.verticalAlign, align); }
    void setOverflow(Overflow overflow) { change(format_.overflow, overflow); }
    void setWraps(bool wraps) { change(format_.wraps, wraps); }
    void setBreaksWords(bool breaks) { change(format_.breaksWords, breaks); }

    /// The node's own colour tints all three.
    const TextInk& ink() const { return ink_; }
    void setTextColor(Color color) { change(ink_.color, color); }
    void setOutline(std::optional<TextOutline> outline) { change(ink_.outline, outline); }
    void setShadow(std::optional<TextShadow> shadow) { change(ink_.shadow, shadow); }

    /// Takes the text, the font, the format and the ink of `other`.
    void copyTextFrom(const Label& other);

    /// Has no lines when the font is missing.
    const TextLayout& layout() const;

    /// See `TextLayout::caretAt`.
    Rect caretAt(std::size_t offset) const;

    /// Whether the font shows the character as itself. Nothing shows while the font is missing.
    bool canDraw(char32_t character) const;

    Size contentSize() const override { return layout().size; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    template <class T>
    void change(T& field, const T& value) {
        if (field != value) {
            field = value;
            layout_.reset();
            texture_ = nullptr;
        }
    }

    void rasterise(float shownDensity, float naturalDensity);
    DrawState alignedToPixels(DrawState state, float pixelsPerPoint);

    std::string text_;
    std::string fontFile_;
    TextFormat format_;
    TextInk ink_;

    mutable std::shared_ptr<const Font> font_; ///< Found along with the layout.
    mutable std::optional<TextLayout> layout_;

    RasterDensity density_;
    Ref<Texture> texture_;
    Rect textureArea_;
    std::optional<Vec2> lastOrigin_;
};

} // namespace stage
