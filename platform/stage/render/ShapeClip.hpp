#pragma once

#include "platform/stage/scene/Node.hpp"

namespace stage {

/// Shows its children only where a stencil would be drawn.
class ShapeClip : public Node {
public:
    /// The stencil is placed as a child would be, but is none, and is never seen.
    explicit ShapeClip(Node& stencil) : stencil_(&stencil) {}

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Node> stencil_;
};

} // namespace stage
