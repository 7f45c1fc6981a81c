#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stage {

/// How much of each pixel a shape covers, from 0 to 255, in rows from the top.
class Coverage {
public:
    Coverage() = default;
    Coverage(int width, int height) : width_(width), height_(height), values_(index(0, height)) {}

    int width() const { return width_; }
    int height() const { return height_; }

    /// Nothing is covered beyond the edges.
    std::uint8_t at(int x, int y) const { return contains(x, y) ? values_[index(x, y)] : 0; }

    /// Covers a pixel at least this much. Pixels beyond the edges are dropped.
    void cover(int x, int y, std::uint8_t value) {
        if (contains(x, y) && values_[index(x, y)] < value) {
            values_[index(x, y)] = value;
        }
    }

    /// The shape with a round border of `radius` pixels.
    Coverage grown(float radius) const;

    /// The shape with its edges faded over `radius` pixels to either side.
    Coverage blurred(int radius) const;

private:
    bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    /// Blurs the rows and returns them as columns, so that two calls blur both ways.
    Coverage blurredAndTransposed(int radius) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> values_;
};

} // namespace stage
