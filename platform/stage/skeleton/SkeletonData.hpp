#pragma once

#include "platform/stage/render/SpriteFrameCache.hpp"
#include "platform/stage/skeleton/Keyframes.hpp"

#include <memory>
#include <optional>

namespace stage {

/// What a skeleton file describes (see docs/asset-formats.md), with its names turned into indices. It never
/// changes, so any number of nodes can share it, and it keeps its pictures alive by itself.
struct SkeletonData {
    template <class T>
    using Named = std::map<std::string, T, std::less<>>;

    struct Placement {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    struct Bone {
        std::optional<std::size_t> parent; ///< Always an earlier bone.
        Placement rest;
    };

    struct Slot {
        std::size_t bone;
        float opacity;
        Blend blend;
    };

    struct Picture {
        Ref<SpriteFrame> frame; ///< Null where the skin has nothing for the slot.
        Transform toBone;
    };

    /// A picture for each slot.
    using Skin = std::vector<Picture>;

    struct BoneKeys {
        Keyframes<Vec2> position;
        Keyframes<float> rotation;
        Keyframes<Vec2> scale;
    };

    struct Animation {
        float duration = 0;
        std::vector<BoneKeys> bones;             ///< For each bone.
        std::vector<Keyframes<float>> opacities; ///< For each slot.
    };

    static constexpr std::string_view DefaultSkin = "default";

    /// `scale` multiplies every length. Null, and reported, when the file is missing or malformed or names a
    /// frame that the atlas lacks.
    static std::shared_ptr<const SkeletonData> read(std::string_view file, const SpriteSheet& atlas,
                                                    float scale = 1);

    std::string file;
    float scale = 1;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    Named<Skin> skins; ///< Each has the default skin's pictures wherever it has none of its own.
    Named<Animation> animations;
};

} // namespace stage
