#pragma once

#include "platform/stage/text/TextStyle.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace stage {

class Font;

/// A text broken into lines and placed in its box, in points from the box's bottom left corner.
struct TextLayout {
    struct Line {
        std::string text;
        std::size_t start = 0; ///< Its first byte's place in the whole text.
        Vec2 pen;              ///< The left end of the baseline.
        float width = 0;
    };

    /// `text` is valid UTF-8. An empty one still has one line, for a caret to stand on.
    static TextLayout of(std::string_view text, const Font& font, const TextFormat& format);

    /// Where a caret stands before the byte at `offset`: a rectangle as high as the line, with no width.
    Rect caretAt(std::size_t offset, const Font& font) const;

    std::vector<Line> lines;
    Size size;
    float fontSize = 0; ///< After shrinking.
};

} // namespace stage
