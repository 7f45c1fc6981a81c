/*
 * Tells whether a node's listener can hear input now, and detaches it from its node.
 */
#include "platform/stage/input/Listener.hpp"

#include "platform/stage/scene/Node.hpp"

namespace stage {

bool InputListener::isListening() const {
    return enabled && node_ != nullptr && node_->isActive();
}

void InputListener::remove() {
    // The node may hold the last reference, so this one keeps the object alive until the return.
    const Ref<InputListener> self(this);
    if (Node* node = std::exchange(node_, nullptr)) {
        std::erase(node->listeners_, self);
    }
}

} // namespace stage
