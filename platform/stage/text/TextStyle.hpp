#pragma once

#include "platform/stage/base/Color.hpp"
#include "platform/stage/base/Geometry.hpp"

#include <optional>

namespace stage {

// Layout files store these three by number.
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// What becomes of text that is too much for its box.
enum class Overflow {
    Spill,  ///< It runs over the edges.
    Clip,   ///< It is cut off at the edges.
    Shrink, ///< Its font gets smaller until it fits.
    Grow,   ///< The box's height follows the text.
};

/// What decides where the characters go. Lengths are points.
struct TextFormat {
    float fontSize = 12;
    Size box; ///< A side of zero follows the text.
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    Overflow overflow = Overflow::Spill;
    bool wraps = true;
    bool breaksWords = false; ///< Fills each line to its end, where otherwise it ends at a space.

    bool operator==(const TextFormat&) const = default;
};

struct TextOutline {
    Color color = color::Black;
    float width = 1;

    bool operator==(const TextOutline&) const = default;
};

struct TextShadow {
    Color color = color::Black;
    Vec2 offset{1, -1};
    float blur = 0;

    bool operator==(const TextShadow&) const = default;
};

/// What the characters are painted with. It moves nothing and takes no room.
struct TextInk {
    Color color = color::White;
    std::optional<TextOutline> outline;
    std::optional<TextShadow> shadow;

    bool operator==(const TextInk&) const = default;
};

} // namespace stage
