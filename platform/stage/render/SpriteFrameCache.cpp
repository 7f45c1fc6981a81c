#include "platform/stage/render/SpriteFrameCache.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/render/TextureCache.hpp"
#include "platform/stage/storage/FileSystem.hpp"
#include "platform/stage/storage/PropertyList.hpp"

#include <sstream>

namespace stage {
namespace {

/// Reads "x y width height". Nothing unless that has an area and lies inside the picture.
std::optional<Rect> parseFrame(const std::string& text, Extent picture) {
    Rect pixels;
    std::istringstream words(text);
    words >> pixels.origin.x >> pixels.origin.y >> pixels.size.width >> pixels.size.height;
    const Rect whole{{}, picture.size()};
    const bool valid = words && pixels.size.width > 0 && pixels.size.height > 0 &&
                       whole.contains(pixels.origin) && whole.contains({pixels.right(), pixels.top()});
    return valid ? std::optional(pixels) : std::nullopt;
}

} // namespace

std::optional<SpriteSheet> readSpriteSheet(std::string_view file, TextureCache::Decoding decoding) {
    const ValueMap list = readPropertyList(file);
    if (list.empty()) {
        return std::nullopt;
    }
    const Value& image = valueAt(list, "image");
    const ValueMap& frames = valueAt(list, "frames").map();
    if (!image.isText() || frames.empty()) {
        reportAsset(file, "names no image or no frames");
        return std::nullopt;
    }
    Texture* texture =
        TextureCache::current().load(FileSystem::current().beside(file, image.toText()), decoding);
    if (texture == nullptr) {
        return std::nullopt;
    }
    SpriteSheet sheet;
    for (const auto& [name, place] : frames) {
        if (const auto pixels = parseFrame(place.toText(), texture->extent())) {
            sheet.emplace(name, make<SpriteFrame>(*texture, *pixels));
        } else {
            reportAsset(file, "the frame " + name + " is no rectangle of the image");
        }
    }
    return sheet;
}

void SpriteFrameCache::addSheet(std::string_view file) {
    if (sheets_.contains(file)) {
        return;
    }
    if (auto sheet = readSpriteSheet(file)) {
        frames_.merge(*sheet);
        sheets_.emplace(file);
    }
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    return findIn(frames_, name);
}

SpriteFrame* SpriteFrameCache::get(std::string_view name) const {
    SpriteFrame* frame = find(name);
    if (frame == nullptr) {
        reportAsset(name, "is in no sprite sheet");
    }
    return frame;
}

} // namespace stage
