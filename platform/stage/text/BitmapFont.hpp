#pragma once

#include "platform/stage/render/SpriteFrame.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

/// Glyphs cut from a picture, as docs/asset-formats.md describes them. Lengths are points at the font's own
/// size.
class BitmapFont {
public:
    struct Glyph {
        Ref<SpriteFrame> frame;
        Rect area; ///< From the pen, at the bottom of the line.
        float advance = 0;
    };

    /// Null, and reported, when the asset or its picture is missing or malformed.
    static std::unique_ptr<BitmapFont> load(std::string_view file);

    float size() const { return size_; }
    float lineHeight() const { return lineHeight_; }

    /// Leaves out the characters that the font lacks. `text` is valid UTF-8.
    std::vector<const Glyph*> glyphsOf(std::string_view text) const;

private:
    float size_ = 0;
    float lineHeight_ = 0;
    std::map<std::string, Glyph, std::less<>> glyphs_;
};

} // namespace stage
