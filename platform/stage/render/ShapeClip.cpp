/*
 * Draws the subtree between two stampings of its stencil.
 */
#include "platform/stage/render/ShapeClip.hpp"

#include "platform/stage/render/Renderer.hpp"

namespace stage {

void ShapeClip::drawTree(Renderer& renderer, const DrawState& state) {
    // Recording visits `stencil_` twice, +1 then -1: both must fill alike.
    renderer.clipToShape([&] { stencil_->visit(renderer, state); }, [&] { Node::drawTree(renderer, state); });
}

} // namespace stage
