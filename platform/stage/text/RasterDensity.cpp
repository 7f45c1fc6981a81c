/*
 * Keeps one density while the scale moves and takes the exact one after four steady frames in a
 * row.
 */
#include "platform/stage/text/RasterDensity.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace stage {
namespace {

constexpr int FramesToSettle = 4;
constexpr float BearableStretch = 1.15f;
constexpr float RoomToGrow = 1.25f;

/// Turning a node makes the last digits of its scale flicker.
bool same(float a, float b) {
    return std::abs(a - b) <= 1e-5f * b;
}

} // namespace

bool RasterDensity::follow(float shown, float natural) {
    const bool steady = same(std::exchange(lastShown_, shown), shown);
    steadyFrames_ = steady ? std::min(steadyFrames_ + 1, FramesToSettle) : 0;

    const float before = value_;
    if (value_ == 0 || (steadyFrames_ == FramesToSettle && !same(value_, shown))) {
        value_ = shown;
    } else if (shown > value_ * BearableStretch) {
        // Leaves room for further growth: from 2, a shown 2.4 passes the limit of 2.3 and gives 3,
        // or `natural` if that is more. Shrinking waits until the scale settles.
        value_ = std::max(shown * RoomToGrow, natural);
    }
    return value_ != before;
}

} // namespace stage
