#include "platform/stage/text/Coverage.hpp"

#include "platform/stage/base/Color.hpp"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

/// One pixel of a round brush, and how far inside the brush's rim it lies, in 255ths of a pixel.
struct Bristle {
    int x;
    int y;
    int depth;
};

std::vector<Bristle> roundBrush(float radius) {
    std::vector<Bristle> brush;
    const int reach = static_cast<int>(std::ceil(radius));
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const int depth = static_cast<int>((radius - std::hypot(x, y)) * Opaque);
            if (depth > -Opaque) {
                brush.push_back({x, y, depth});
            }
        }
    }
    return brush;
}

} // namespace

Coverage Coverage::grown(float radius) const {
    const std::vector<Bristle> brush = roundBrush(radius);
    Coverage result = *this;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const int value = at(x, y);
            if (value == 0 || std::min({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) == Opaque) {
                continue;
            }
            // A partly covered pixel tells how far the edge runs into it, which keeps the border smooth.
            for (const Bristle& bristle : brush) {
                const int covered = std::clamp<int>(value + bristle.depth, 0, Opaque);
                result.cover(x + bristle.x, y + bristle.y, static_cast<std::uint8_t>(covered));
            }
        }
    }
    return result;
}

Coverage Coverage::blurred(int radius) const {
    return blurredAndTransposed(radius).blurredAndTransposed(radius);
}

Coverage Coverage::blurredAndTransposed(int radius) const {
    Coverage result(height_, width_);
    for (int y = 0; y < height_; ++y) {
        int sum = 0;
        for (int x = -radius; x < width_; ++x) {
            sum += at(x + radius, y) - at(x - radius - 1, y);
            result.cover(y, x, static_cast<std::uint8_t>(sum / (2 * radius + 1)));
        }
    }
    return result;
}

} // namespace stage
