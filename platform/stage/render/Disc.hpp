#pragma once

#include "platform/stage/scene/Node.hpp"

#include <vector>

namespace stage {

/// A solid circle in the node's colour around the node's origin.
class Disc : public Node {
public:
    Disc(float radius, int segments);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    float radius_;
    std::vector<Vec2> corners_;
};

} // namespace stage
