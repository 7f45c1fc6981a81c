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

/// The level that the driver samples where a pixel spans `texelsPerPixel` texels, reckoned `room` levels
/// deeper, or shallower where `room` is below 0, for how its measure of a pixel may differ from the caller's.
inline int sampled(float texelsPerPixel, float room) {
    constexpr float Least = 1.0f / (1 << 20); // Of a part drawn at no size at all, or at any size.
    constexpr float Most = 1 << 20;
    const float offset = 0.5f + Bias + room;
    return std::max(
        0, static_cast<int>(std::floor(std::log2(std::clamp(texelsPerPixel, Least, Most)) + offset)));
}

} // namespace stage::levels
