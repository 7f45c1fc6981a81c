#pragma once

#include <memory>
#include <string_view>

namespace stage {

class Coverage;

/// A TrueType font. Its lengths are ems: times a font size they give points, whatever the window's
/// resolution. All text is one line of valid UTF-8.
class Font {
    struct Faces;

public:
    /// Null, and reported, when the asset is missing or no font.
    static std::unique_ptr<Font> load(std::string_view file);

    explicit Font(std::unique_ptr<Faces> faces);
    ~Font();

    float ascent() const;
    float lineHeight() const;
    float widthOf(std::string_view line) const;

    /// Draws `line` with its pen starting at `x` on the row `baseline`.
    void paint(std::string_view line, float pixelsPerEm, int x, int baseline, Coverage& target) const;

private:
    std::unique_ptr<Faces> faces_;
};

} // namespace stage
