/*
 * Draws the part of a sprite that its percentage uncovers, as a polygon around the middle or as a
 * strip from the left.
 */
#include "platform/stage/render/Progress.hpp"

#include "platform/stage/render/Renderer.hpp"

#include <numbers>

namespace stage {
namespace {

/// Where a ray from the middle leaves the unit square, `turns` clockwise from straight up.
Vec2 edgePoint(float turns) {
    const float radians = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 direction{std::sin(radians), std::cos(radians)};
    // Dividing by twice the larger component takes the ray exactly to an edge: 0.125 turns gives
    // about (0.71, 0.71), and so an offset of (0.5, 0.5).
    return anchor::Middle + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

std::vector<Vec2> sector(float turns) {
    std::vector<Vec2> corners{anchor::Middle, anchor::Top};
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        // At 0.5 turns the corners at 0.125 and 0.375 are passed, then the end point follows.
        if (corner < turns) {
            corners.push_back(edgePoint(corner));
        }
    }
    corners.push_back(edgePoint(turns));
    return corners;
}

} // namespace

void Progress::setPercent(float percent) {
    // NaN fails the comparison and becomes 0.
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void Progress::draw(Renderer& renderer, const DrawState& state) {
    if (frame() == nullptr) {
        return;
    }
    const float share = percent_ / 100;
    if (shape_ == Shape::Radial) {
        renderer.fillPolygon(state, {{}, contentSize()}, sector(share), paint());
    } else {
        renderer.fill(state, {{}, contentSize().scaled({share, 1})}, paint().part({{}, {share, 1}}));
    }
}

} // namespace stage
