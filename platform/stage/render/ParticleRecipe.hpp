#pragma once

#include "platform/stage/render/SpriteFrame.hpp"

#include <array>
#include <optional>

namespace stage {

/// What a particle file describes: see docs/asset-formats.md.
struct ParticleRecipe {
    /// Each particle draws its own value from `middle ± spread`.
    struct Range {
        float middle = 0;
        float spread = 0;
    };

    /// Red, green, blue and alpha.
    using ColorRange = std::array<Range, 4>;

    /// Nothing, and reported, when the file or its picture is missing or malformed.
    static std::optional<ParticleRecipe> read(std::string_view file);

    Ref<SpriteFrame> frame;
    Blend blend = Blend::Normal;
    float rate = 0;
    float duration = 0; ///< Negative: for ever.
    Range life;
    Range x, y;
    Range angle, speed;
    Range gravityX, gravityY;
    Range startSize, endSize;
    Range spin;
    ColorRange startColor, endColor;
};

} // namespace stage
