/*
 * Limits the drawing of its subtree to the world bounds of its region, or draws it unlimited when
 * clipping is off.
 */
#include "platform/stage/render/RectClip.hpp"

#include "platform/stage/render/Renderer.hpp"

namespace stage {

void RectClip::drawTree(Renderer& renderer, const DrawState& state) {
    if (clipping_) {
        renderer.clipToRect(state.transform.bounds(region_), [&] { Node::drawTree(renderer, state); });
    } else {
        Node::drawTree(renderer, state);
    }
}

} // namespace stage
