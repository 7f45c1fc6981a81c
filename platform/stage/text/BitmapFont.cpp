/*
 * Builds a font from a JSON description and the picture it names, then finds the glyphs for a
 * text. The description's glyph measures are in pixels and are divided by the screen's content
 * scale to give points.
 */
#include "platform/stage/text/BitmapFont.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/render/TextureCache.hpp"
#include "platform/stage/scene/Screen.hpp"
#include "platform/stage/storage/FileSystem.hpp"
#include "platform/stage/text/Utf8.hpp"

#include <nlohmann/json.hpp>

namespace stage {
namespace {

BitmapFont::Glyph readGlyph(const nlohmann::json& entry, Texture& texture, float lineHeight) {
    const float pixelsPerPoint = Screen::current().contentScale();
    const auto [x, y, width, height] = entry.at("rect").get<std::array<float, 4>>();
    const auto [right, down] = entry.at("offset").get<std::array<float, 2>>();
    // The offset runs down from the top of the line, whereas the area is measured up from its
    // bottom. With a line height of 40, an offset of 5 down and a height of 20, the glyph's bottom
    // is 40 - 5 - 20 = 15 pixels up, or 7.5 points at scale 2.
    return {make<SpriteFrame>(texture, Rect{{x, y}, {width, height}}),
            {Vec2{right, lineHeight - down - height} / pixelsPerPoint, Size{width, height} / pixelsPerPoint},
            entry.at("advance").get<float>() / pixelsPerPoint};
}

} // namespace

// The handler covers the whole body, so a missing field or a wrong type in any glyph gives up the
// font.
std::unique_ptr<BitmapFont> BitmapFont::load(std::string_view file) try {
    const FileSystem& files = FileSystem::current();
    const std::optional<std::string> content = files.read(file);
    if (!content) {
        return nullptr;
    }
    const auto document = nlohmann::json::parse(*content);
    Texture* texture =
        TextureCache::current().load(files.beside(file, document.at("image").get<std::string>()));
    if (texture == nullptr) {
        return nullptr;
    }
    auto font = std::make_unique<BitmapFont>();
    font->size_ = document.at("size");
    // `BitmapLabel` divides by this size.
    if (font->size_ <= 0) {
        reportAsset(file, "has no positive size");
        return nullptr;
    }
    const float lineHeight = document.at("lineHeight");
    font->lineHeight_ = lineHeight / Screen::current().contentScale();
    for (const auto& entry : document.at("glyphs").items()) {
        font->glyphs_.emplace(entry.key(), readGlyph(entry.value(), *texture, lineHeight));
    }
    return font;
} catch (const nlohmann::json::exception& error) {
    reportAsset(file, error.what());
    return nullptr;
}

// The pointers lead into `glyphs_`, so they are valid only as long as the font lives. A character
// that occurs twice gives the same pointer twice.
std::vector<const BitmapFont::Glyph*> BitmapFont::glyphsOf(std::string_view text) const {
    std::vector<const Glyph*> glyphs;
    while (!text.empty()) {
        const std::string_view character = firstCharacters(text, 1);
        if (const auto found = glyphs_.find(character); found != glyphs_.end()) {
            glyphs.push_back(&found->second);
        }
        text.remove_prefix(character.size());
    }
    return glyphs;
}

} // namespace stage
