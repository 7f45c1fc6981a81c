/*
 * Breaks a text into lines at one font size, taking as much as fits on each, and then places them
 * from the top of the box down. A `Lines` object does this for a single size, so shrinking builds
 * one for each size it tries. Widths come from the font in ems and are multiplied by the font size
 * before they are compared with the box.
 */
#include "platform/stage/text/TextLayout.hpp"

#include "platform/stage/text/Font.hpp"
#include "platform/stage/text/Utf8.hpp"

#include <algorithm>
#include <limits>

namespace stage {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();
constexpr float ShrinkPrecision = 0.1f;

// A side of zero or less sets no limit.
constexpr float limitOf(float side) {
    return side > 0 ? side : Unbounded;
}

/// The share of the spare room that goes before the text.
template <class Align>
constexpr float shareBefore(Align align) {
    return static_cast<float>(align) / 2;
}

// Skips spaces before looking for the next one, so in "ab cd" the ends are 2 and then 5. Spaces
// with no word after them run to the end of the text.
std::size_t wordEnd(std::string_view text, std::size_t from) {
    return std::min(text.find(' ', text.find_first_not_of(' ', from)), text.size());
}

std::size_t characterEnd(std::string_view text, std::size_t from) {
    return from + firstCharacterLength(text.substr(from));
}

/// The lines of a text at one font size.
class Lines {
public:
    Lines(std::string_view text, const Font& font, const TextFormat& format, float fontSize)
        : font_(font), format_(format), fontSize_(fontSize) {
        // The `<=` gives an empty text its one line, and "a\n" a second, empty one at offset 2.
        // Paragraphs are cut only at their end, so that offsets still count from the start of the
        // whole text.
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            addParagraph(text.substr(0, end), start);
            start = end + 1;
        }
    }

    /// A word that had to be cut in two does not count as fitting.
    bool fit() const {
        return !cutWord_ && width_ <= limitOf(format_.box.width) && height() <= limitOf(format_.box.height);
    }

    // Moves the lines out, so the object is spent afterwards.
    TextLayout place() && {
        const Size box = format_.box;
        const Size size{box.width > 0 ? box.width : width_,
                        box.height > 0 && format_.overflow != Overflow::Grow ? box.height : height()};
        float top = size.height - (size.height - height()) * shareBefore(format_.verticalAlign);
        for (TextLayout::Line& line : lines_) {
            line.pen = {(size.width - line.width) * shareBefore(format_.align),
                        top - font_.ascent() * fontSize_};
            top -= lineHeight();
        }
        return {std::move(lines_), size, fontSize_};
    }

private:
    float lineHeight() const { return font_.lineHeight() * fontSize_; }
    float height() const { return lineHeight() * static_cast<float>(lines_.size()); }
    float widthOf(std::string_view line) const { return font_.widthOf(line) * fontSize_; }

    void addParagraph(std::string_view text, std::size_t start) {
        do {
            const std::string_view line = text.substr(start, lineEnd(text.substr(start)));
            lines_.push_back({std::string(line), start, {}, widthOf(line)});
            width_ = std::max(width_, lines_.back().width);
            // Spaces at a break belong to neither line. The loop tests at its end so that an empty
            // paragraph still adds a line.
            start = text.find_first_not_of(' ', start + line.size());
        } while (start < text.size());
    }

    std::size_t lineEnd(std::string_view text) {
        if (!format_.wraps || format_.box.width <= 0 || text.empty()) {
            return text.size();
        }
        if (!format_.breaksWords) {
            if (const std::size_t end = longestFit(text, wordEnd); end > 0) {
                return end;
            }
            // Not even the first word fits, so it is cut between characters, and `fit` reports
            // failure to make shrinking go on.
            cutWord_ = true;
        }
        // Takes at least one character, however narrow the box, or `addParagraph` would not
        // advance.
        return std::max(longestFit(text, characterEnd), characterEnd(text, 0));
    }

    /// The last of the places given by `nextEnd` up to which the text fits the box, or zero.
    std::size_t longestFit(std::string_view text, std::size_t nextEnd(std::string_view, std::size_t)) const {
        std::size_t end = 0;
        while (end < text.size() && widthOf(text.substr(0, nextEnd(text, end))) <= format_.box.width) {
            end = nextEnd(text, end);
        }
        return end;
    }

    const Font& font_;
    const TextFormat& format_;
    float fontSize_;
    std::vector<TextLayout::Line> lines_;
    float width_ = 0;
    bool cutWord_ = false;
};

// Halves the range between a size that fits and one that does not, which the caller has already
// found `format.fontSize` to be. From 20 the first try is 10.05, and eight tries bring the range
// below 0.1. The lower end starts untried and is returned when no tried size fits.
float largestFittingSize(std::string_view text, const Font& font, const TextFormat& format) {
    float fitting = ShrinkPrecision;
    for (float tooLarge = format.fontSize; tooLarge - fitting > ShrinkPrecision;) {
        const float middle = (fitting + tooLarge) / 2;
        (Lines(text, font, format, middle).fit() ? fitting : tooLarge) = middle;
    }
    return fitting;
}

} // namespace

TextLayout TextLayout::of(std::string_view text, const Font& font, const TextFormat& format) {
    Lines lines(text, font, format, format.fontSize);
    if (format.overflow != Overflow::Shrink || lines.fit()) {
        return std::move(lines).place();
    }
    return Lines(text, font, format, largestFittingSize(text, font, format)).place();
}

Rect TextLayout::caretAt(std::size_t offset, const Font& font) const {
    // Finds the last line that starts at or before `offset`: with starts 0 and 6, offset 6 is on
    // the second line. There has to be a line, or `prev` would step before the beginning.
    const Line& line = *std::prev(std::ranges::upper_bound(lines, offset, {}, &Line::start));
    // An offset among the spaces dropped at a break lies past the line's text, and `substr` then
    // stops at the line's end.
    const float x = font.widthOf(std::string_view(line.text).substr(0, offset - line.start));
    // The pen is on the baseline, so the line's bottom is its height less the ascent below that.
    return {line.pen + Vec2{x, font.ascent() - font.lineHeight()} * fontSize,
            {0, font.lineHeight() * fontSize}};
}

} // namespace stage
