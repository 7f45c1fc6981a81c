/*
 * Maps each resolved path to one lasting texture, and each added name to its latest. A first load
 * only measures the picture and gives the texture several ways to get its pixels: whole through
 * its source, whole on a worker, or by rows for a PNG. The texture picks among them when it is
 * drawn, unless the caller asks for decoding ahead. The sweeps over all textures touch only those
 * loaded from files, never the added ones.
 */
#include "platform/stage/render/TextureCache.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/storage/FileSystem.hpp"

#include <algorithm>
#include <thread>

namespace stage {
namespace {

// Only bytes that were read but do not decode are reported; a file that cannot be read gives
// nothing, silently.
std::optional<Image> decodeFile(const std::string& path) {
    const auto bytes = FileSystem::current().read(path);
    auto image = bytes ? Image::decode(*bytes) : std::nullopt;
    if (bytes && !image) {
        reportAsset(path, "is damaged");
    }
    return image;
}

/// The bytes are read on the engine's thread, since the files' lookups are kept for it alone, and decoded
/// and premultiplied on a worker, so that the engine's thread only uploads. What fails is left to the
/// texture's own source, which reports it.
std::optional<Texture::Decoder> decoderOf(const std::string& path) {
    auto bytes = FileSystem::current().read(path);
    if (!bytes) {
        return std::nullopt;
    }
    return [bytes = std::move(*bytes)] {
        auto image = Image::decode(bytes);
        if (image) {
            image->premultiply();
        }
        return image;
    };
}

void decodeAhead(Texture& texture, const std::string& path, DecodingPool& pool) {
    // Checked before the file is read: pixels that are uploaded, held or already on their way need
    // no second decoding.
    if (texture.isLoaded() || texture.isHeld() || texture.isDecodingAhead()) {
        return;
    }
    if (auto decoder = decoderOf(path)) {
        texture.decodeAhead(pool.submit(texture.fittedOnTheWorker(std::move(*decoder))));
    }
}

} // namespace

namespace {

int workersFor(const ResidencyPolicy& policy) {
    // Half the hardware threads, within 1 and the policy's count, which must be at least 1 for the
    // clamp to be valid. With 8 threads and a policy of 3 it gives 3; where the thread count is
    // unknown, and so 0, it gives 1.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency() / 2), 1, policy.decodingWorkers);
}

} // namespace

TextureCache::TextureCache() : pool_(std::make_unique<DecodingPool>(workersFor(policy_))) {}

void TextureCache::setPolicy(const ResidencyPolicy& policy) {
    policy_ = policy;
    if (pool_->workers() != workersFor(policy)) {
        pool_ = std::make_unique<DecodingPool>(workersFor(policy));
    }
}

Texture* TextureCache::load(std::string_view file, Decoding decoding) {
    // Looked up by resolved path, so two names of one file share a texture.
    const std::string path = FileSystem::current().resolve(file);
    Texture* texture = findIn(byPath_, path);
    if (texture == nullptr) {
        const auto extent = Image::measure(path);
        if (!extent) {
            reportAsset(file, path.empty() ? "not found" : "is not a PNG or JPEG picture");
            // Nothing is stored on failure, so a later call tries, and reports, again.
            return nullptr;
        }
        texture = byPath_[path] = make<Texture>(*extent, [path] { return decodeFile(path); });
        texture->shrinkForScreen();
        texture->keepOnlyDrawnParts();
        texture->decodeElsewhere([path] { return decoderOf(path); });
        if (path.ends_with(".png")) {
            texture->decodeByRows([path, extent = *extent]() -> Texture::RowDecoder {
                // The bytes are read as this decoder is made, on the engine's thread; its body may
                // run on a worker.
                return [path, extent, bytes = FileSystem::current().read(path)](const RowTaker& take) {
                    // Without bytes it answers `NotByRows`, which makes the texture drop its rows
                    // and fall back to its source.
                    const RowsDecoded decoded =
                        bytes ? Image::decodeRows(*bytes, extent, take) : RowsDecoded::NotByRows;
                    if (decoded == RowsDecoded::Damaged) {
                        // Reported here, since the texture then gives up its source without a
                        // report.
                        reportAsset(path, "is damaged");
                    }
                    return decoded;
                };
            });
        }
    }
    // Also for a texture that was already known, such as one unloaded since.
    if (decoding == Decoding::Ahead) {
        decodeAhead(*texture, path, *pool_);
    }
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

void TextureCache::unloadFilesButHold() {
    for (const auto& [path, texture] : byPath_) {
        texture->unloadButHold();
    }
}

void TextureCache::releaseHeld() {
    for (const auto& [path, texture] : byPath_) {
        texture->releaseHeld();
    }
}

void TextureCache::planFromLately() {
    const int undrawn = policy_.frames(policy_.unloadUndrawnSeconds);
    for (const auto& [path, texture] : byPath_) {
        // One just unloaded has nothing left to plan.
        if (!texture->unloadIfUndrawnFor(undrawn)) {
            texture->planFromLately();
        }
    }
}

bool TextureCache::isSharpening() const {
    return std::ranges::any_of(byPath_, [](const auto& entry) { return entry.second->isSharpening(); });
}

Texture* TextureCache::find(std::string_view name) const {
    return findIn(byName_, name);
}

} // namespace stage
