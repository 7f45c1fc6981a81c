/*
 * Moves a node by writing start + delta * progress, after shifting the start by whatever has moved
 * the node since the last write.
 */
#include "qo/kivo/RelativeMove.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/scene/Node.hpp"

namespace qo {

void RelativeMoveBy::begin(stage::Node& target) {
    start_ = previous_ = target.normalizedPosition();
}

void RelativeMoveBy::apply(stage::Node& target, float progress) {
    // If something else adds 0.1 between two steps, a start of 0.2 becomes 0.3.
    start_ += target.normalizedPosition() - previous_;
    previous_ = start_ + delta_ * progress;
    target.setNormalizedPosition(previous_);
}

RelativeMoveBy::Ptr RelativeMoveTo::reverse() const {
    stage::check(false);
    return nullptr;
}

void RelativeMoveTo::begin(stage::Node& target) {
    // The distance depends on where the node is now; later outside moves shift the end point too.
    delta_ = end_ - target.normalizedPosition();
    RelativeMoveBy::begin(target);
}

} // namespace qo
