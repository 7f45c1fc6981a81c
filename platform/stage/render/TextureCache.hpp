#pragma once

#include "platform/stage/base/Current.hpp"
#include "platform/stage/render/Catalog.hpp"
#include "platform/stage/render/DecodingPool.hpp"
#include "platform/stage/render/ResidencyPolicy.hpp"
#include "platform/stage/render/Texture.hpp"

#include <array>
#include <cstdint>

namespace stage {

/// Keeps each picture once, for as long as the engine lives.
class TextureCache : public Current<TextureCache> {
public:
    using Key = std::array<std::uint32_t, 4>;

    TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// Ends the workers first, once they have done what they were asked.
    ~TextureCache() = default;

    /// Whether a picture is decoded as it is first drawn, or at once on a worker, for one that is about to
    /// be shown: then the decoding of several goes on side by side, and beside the building of the scene.
    enum class Decoding { WhenDrawn, Ahead };

    /// The picture of an asset name or a full path. Null, and reported, when it is missing or no picture.
    Texture* load(std::string_view file, Decoding decoding = Decoding::WhenDrawn);

    /// Keeps `image` under `name`, in place of whatever had that name.
    Texture* add(std::string name, Image image);

    /// What `add` keeps under `name`, or null.
    Texture* find(std::string_view name) const;

    /// Unloads every picture file. Those that are still shown are decoded again as they are drawn.
    void unloadFiles();
    /// The same, for a change of scene: those that the next frame draws as they were are not decoded again.
    /// The rest are given back as that frame starts its decoding.
    void unloadFilesButHold();
    void releaseHeld();

    /// Sets one quarter of the key of encrypted pictures. The desktop's are baked in the clear, so the key is
    /// only kept.
    void setKeyPart(std::size_t index, std::uint32_t value) { key_.at(index) = value; }
    const Key& key() const { return key_; }

    /// Has each picture file that was drawn only smaller of late decoded again so, as
    /// `Texture::planFromLately` says, and unloads each that no frame has drawn for the policy's while:
    /// after each frame.
    void planFromLately();

    /// Whether a picture file is drawn from an older upload while a sharper copy is decoded.
    bool isSharpening() const;

    /// The one policy of what is resident, for every picture.
    const ResidencyPolicy& policy() const { return policy_; }
    /// Not while pictures are decoded.
    void setPolicy(const ResidencyPolicy& policy);

    /// The workers that decode pictures.
    DecodingPool& pool() { return *pool_; }

private:
    Catalog<Texture> byPath_;
    Catalog<Texture> byName_;
    Key key_{};
    ResidencyPolicy policy_;
    std::unique_ptr<DecodingPool> pool_; ///< Last, so that its workers end before the pictures go.
};

} // namespace stage
