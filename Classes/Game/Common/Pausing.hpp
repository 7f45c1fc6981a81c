#pragma once

#include "platform/stage/scene/Node.hpp"

namespace dizazavaz::common {

// These act on the node and on everything below it, children before their parents.
void pause(stage::Node* node);
void resume(stage::Node* node);

// The same, except for `skip` and what is below that.
void pauseSkip(stage::Node* node, const stage::Node* skip);
void resumeSkip(stage::Node* node, const stage::Node* skip);

} // namespace dizazavaz::common
