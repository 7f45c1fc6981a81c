#pragma once

#include "platform/stage/scene/Node.hpp"

/// A reward's flight from where it was claimed to its counter at the top of a popup's body.
namespace dizazavaz::common {

/// Where a stack's chip number `height` starts, seen from the foot of the middle stack.
stage::Vec2 getGiftChipPositionByIndex(int stack, int height);

/// Fades the node in at `start`, flies it by `offset` and fades it out. It stays in its parent.
void supportFlyItem(stage::Node& node, stage::Vec2 start, stage::Vec2 offset, float showDelay,
                    float flyDelay);

/// Three stacks, whatever the amount.
void flyChips(stage::Node& body, const stage::Node& source);
void flyKeys(stage::Node& body, const stage::Node& source, int count);

} // namespace dizazavaz::common
