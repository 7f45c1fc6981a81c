#include "platform/stage/render/TextureCache.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/storage/FileSystem.hpp"

namespace stage {
namespace {

std::optional<Image> decodeFile(const std::string& path) {
    const auto bytes = FileSystem::current().read(path);
    auto image = bytes ? Image::decode(*bytes) : std::nullopt;
    if (bytes && !image) {
        reportAsset(path, "is damaged");
    }
    return image;
}

} // namespace

Texture* TextureCache::load(std::string_view file) {
    const std::string path = FileSystem::current().resolve(file);
    if (Texture* known = findIn(byPath_, path)) {
        return known;
    }
    const auto extent = Image::measure(path);
    if (!extent) {
        reportAsset(file, path.empty() ? "not found" : "is not a PNG or JPEG picture");
        return nullptr;
    }
    Texture* texture = byPath_[path] = make<Texture>(*extent, [path] { return decodeFile(path); });
    texture->shrinkForScreen();
    return texture;
}

Texture* TextureCache::add(std::string name, Image image) {
    return byName_[std::move(name)] = make<Texture>(std::move(image));
}

void TextureCache::unloadFiles() {
    for (const auto& [path, texture] : byPath_) {
        texture->unload();
    }
}

Texture* TextureCache::find(std::string_view name) const {
    return findIn(byName_, name);
}

} // namespace stage
