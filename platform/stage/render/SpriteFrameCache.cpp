/*
 * Reads sprite sheets from property lists and looks their frames up by name. A sheet is one
 * picture with named rectangles of it; a rectangle that does not fit is dropped and reported,
 * while the others stay. addSheet gathers the frames and remembers whether any sheet was damaged.
 * Both names and get consult that flag when a lookup fails, so sheets have to be added before
 * their frames are asked for.
 */
#include "platform/stage/render/SpriteFrameCache.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/render/TextureCache.hpp"
#include "platform/stage/storage/FileSystem.hpp"
#include "platform/stage/storage/PropertyList.hpp"

#include <sstream>
#include <vector>

namespace stage {
namespace {

/// Reads "x y width height". Nothing unless that has an area and lies inside the picture.
std::optional<Rect> parseFrame(const std::string& text, Extent picture) {
    Rect pixels;
    std::istringstream words(text);
    words >> pixels.origin.x >> pixels.origin.y >> pixels.size.width >> pixels.size.height;
    const Rect whole{{}, picture.size()};
    // The stream tests false when fewer than four numbers could be read. Pixels count downwards,
    // so right() and top() give the lower right corner: "10 0 20 30" reaches (30, 30), which a
    // picture of 64 by 64 holds.
    const bool valid = words && pixels.size.width > 0 && pixels.size.height > 0 &&
                       whole.contains(pixels.origin) && whole.contains({pixels.right(), pixels.top()});
    return valid ? std::optional(pixels) : std::nullopt;
}

/// Nothing when the file or its picture cannot be read; `whole` is false when frames were lost as well.
std::optional<SpriteSheet> readSheet(std::string_view file, TextureCache::Decoding decoding, bool& whole) {
    // The early returns below leave this false, so a sheet that cannot be read counts as damaged,
    // just like one that lost frames.
    whole = false;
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
    std::vector<std::string> lost;
    for (const auto& [name, place] : frames) {
        if (const auto pixels = parseFrame(place.toText(), texture->extent())) {
            sheet.emplace(name, make<SpriteFrame>(*texture, *pixels));
        } else {
            lost.push_back(name);
        }
    }
    if (!lost.empty()) {
        std::string names;
        for (const std::string& name : lost) {
            names.append(names.empty() ? "" : ", ").append(name);
        }
        reportAsset(file, "frames that are no rectangle of the image: " + names);
    }
    whole = lost.empty();
    return sheet;
}

} // namespace

std::optional<SpriteSheet> readSpriteSheet(std::string_view file, TextureCache::Decoding decoding) {
    bool whole = false;
    return readSheet(file, decoding, whole);
}

void SpriteFrameCache::addSheet(std::string_view file) {
    // The name is recorded before reading, so a sheet that failed is not tried or reported again.
    if (!sheets_.emplace(file).second) {
        return;
    }
    bool whole = false;
    if (auto sheet = readSheet(file, TextureCache::Decoding::WhenDrawn, whole)) {
        frames_.merge(*sheet);
    }
    // Once set, this stays set: a later whole sheet does not bring back the frames that were lost.
    holdsDamagedSheet_ = holdsDamagedSheet_ || !whole;
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    return findIn(frames_, name);
}

bool SpriteFrameCache::names(std::string_view name) const {
    // A name that resolves to a file is a picture of its own, and not a lost frame.
    return find(name) != nullptr || (holdsDamagedSheet_ && FileSystem::current().resolve(name).empty());
}

SpriteFrame* SpriteFrameCache::get(std::string_view name) const {
    SpriteFrame* frame = find(name);
    // A damaged sheet has had its line, which stands for every frame that it lost.
    if (frame == nullptr && !holdsDamagedSheet_) {
        reportAssetOnce(name, "is in no sprite sheet");
    }
    return frame;
}

} // namespace stage
