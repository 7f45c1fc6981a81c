#pragma once

#include <cstdint>

namespace stage {

inline constexpr std::uint8_t Opaque = 255;

/// Eight bits a channel, with alpha not premultiplied.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = Opaque;

    /// The channel nearest to a fraction of 255.
    static constexpr std::uint8_t channel(float fraction) {
        return fraction > 0 ? static_cast<std::uint8_t>(fraction < 1 ? fraction * 255 + 0.5f : 255) : 0;
    }

    /// The product of two channels, each read as a fraction of 255.
    static constexpr std::uint8_t modulate(std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>((x * y + 127) / 255);
    }

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(Color other) const {
        return {modulate(r, other.r), modulate(g, other.g), modulate(b, other.b), modulate(a, other.a)};
    }
};

namespace color {
inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Green{0, 255, 0};
inline constexpr Color Yellow{255, 255, 0};
} // namespace color

} // namespace stage
