/*
 * Hands key events to a virtual hook through a listener that starts disabled, so a layer hears
 * none at first.
 */
#include "platform/stage/scene/Layer.hpp"

#include "platform/stage/scene/Screen.hpp"

namespace stage {

Layer::Layer() : keys_(make<KeyListener>([this](KeyEvent& event) { onKeyReleased(event); })) {
    Node::setContentSize(visibleSize());
    setAnchor(anchor::Middle);
    setPlacedByCorner(true);
    setKeyboardEnabled(false);
    addListener(keys_);
}

} // namespace stage
