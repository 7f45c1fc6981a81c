#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class Coverage;
class Image;
class LazyFont;

/// A TrueType font. Its lengths are ems: times a font size they give points, whatever the window's
/// resolution. All text is one line of valid UTF-8.
class Font {
    struct Faces;

public:
    /// Null, and reported, when the asset is missing, no font or cut short.
    static std::unique_ptr<Font> load(std::string_view file);

    /// A font of colour pictures in one size, such as emoji, which serves other fonts as their fallback. Null
    /// when the file is missing or no such font.
    static std::unique_ptr<Font> loadPictures(const std::string& path);

    explicit Font(std::unique_ptr<Faces> faces);
    ~Font();

    /// Characters that this font lacks are drawn in the pictures of the font at `pictures`, where that has
    /// them, reaching as high as this font's ascent. That file is read only once a text needs it.
    void setFallback(std::shared_ptr<const LazyFont> pictures);

    /// Whether the character shows as itself, in this font or its fallback.
    bool canDraw(char32_t character) const;

    float ascent() const;
    float lineHeight() const;
    float widthOf(std::string_view line) const;

    /// Draws `line` with its pen starting at `x` on the row `baseline`: its letters into `target`, and its
    /// pictures in their colours into `pictures`, an image as large. Tells whether there were any pictures.
    bool paint(std::string_view line, float pixelsPerEm, int x, int baseline, Coverage& target,
               Image& pictures) const;

private:
    struct Run;

    /// The line cut where it passes between this font and its fallback.
    std::vector<Run> runsOf(std::string_view line) const;
    float widthOfLetters(std::string_view run) const;
    float widthOfPictures(std::string_view run) const;
    void paintPictures(std::string_view run, float pixelsPerEm, int x, int baseline, Image& pictures) const;

    /// Null while no character has been missing, or when the fallback is missing too.
    const Font* pictureFont() const;

    std::unique_ptr<Faces> faces_;
    std::shared_ptr<const LazyFont> fallback_;
};

/// A font of pictures that is read when it is first asked for, and shared by the fonts that fall back to it.
class LazyFont {
public:
    explicit LazyFont(std::string path) : path_(std::move(path)) {}

    /// Null when the file is missing or no such font.
    const Font* get() const;

private:
    std::string path_;
    mutable std::unique_ptr<Font> font_;
    mutable bool read_ = false;
};

} // namespace stage
