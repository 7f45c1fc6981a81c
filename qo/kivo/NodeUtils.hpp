#pragma once

#include "platform/stage/scene/Node.hpp"

namespace qo {

/// Calls `function`, which may also be a member function, for every node of the subtree: children first.
void doRecursively(stage::Node& node, const std::function<void(stage::Node&)>& function);

void pauseAll(stage::Node& node);
void resumeAll(stage::Node& node);

/// The box, in the node's own space, around its content and that of `depth` levels of children.
stage::Rect getCascadeContentSize(const stage::Node& node, std::size_t depth);

/// Whether there is a node, it is running, and it and all of its ancestors are visible.
bool isActuallyVisible(const stage::Node* node);

struct ListenerRemover {
    stage::Ref<stage::Listener> kept;

    void operator()(stage::Listener* listener) const { listener->remove(); }
};

using UniqueListener = std::unique_ptr<stage::Listener, ListenerRemover>;

/// The listener stops listening when its holder is destroyed.
inline UniqueListener make_unique_listener(stage::Listener* listener) {
    return {listener, ListenerRemover{listener}};
}

} // namespace qo
