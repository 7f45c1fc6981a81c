/*
 * Keeps a regular polygon's corners as offsets from the anchor's middle, at most half a unit long,
 * so the radius matters only in the rectangle they are drawn into.
 */
#include "platform/stage/render/Disc.hpp"

#include "platform/stage/render/Renderer.hpp"

#include <numbers>

namespace stage {

Disc::Disc(float radius, int segments) : radius_(radius) {
    for (int i = 0; i < segments; ++i) {
        // With 4 segments, the corners lie at 0, 1/4, 1/2 and 3/4 of a turn; the first is not
        // repeated.
        const float radians =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        corners_.push_back(anchor::Middle + Vec2{std::cos(radians), std::sin(radians)} / 2);
    }
}

void Disc::draw(Renderer& renderer, const DrawState& state) {
    renderer.fillPolygon(state, Rect::between({-radius_, -radius_}, {radius_, radius_}), corners_);
}

} // namespace stage
