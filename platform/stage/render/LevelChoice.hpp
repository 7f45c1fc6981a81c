#pragma once

#include <algorithm>
#include <cmath>

// Which level of a picture's mipmaps the driver samples: the programs ask for it with one bias, and what
// decides which levels to upload, and which batches need none below the largest, reckons with the same.

namespace stage::levels {

/// The programs sample every picture with this bias, and the driver takes the level nearest to the one
/// measured: the largest while a pixel spans fewer than 2^(0.5 - Bias), 1.87, of its texels, so that art
/// is hardly ever magnified from a smaller level.
inline constexpr float Bias = -0.4f;

/// The least and most texels a pixel is reckoned to span: of a part drawn at no size at all, or at any size.
inline constexpr float LeastShrink = 1.0f / (1 << 20);
inline constexpr float MostShrink = 1 << 20;

/// The level that the driver samples where a pixel spans `texelsPerPixel` texels, reckoned `room` levels
/// deeper, or shallower where `room` is below 0, for how its measure of a pixel may differ from the caller's.
inline int sampled(float texelsPerPixel, float room) {
    const float offset = 0.5f + Bias + room;
    return std::max(0, static_cast<int>(std::floor(
                           std::log2(std::clamp(texelsPerPixel, LeastShrink, MostShrink)) + offset)));
}

} // namespace stage::levels
