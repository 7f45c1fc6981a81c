#pragma once

#include "platform/stage/scene/Node.hpp"

namespace stage {

/// A node that starts as large as the screen, is placed by its corner, scales about its middle and can hear
/// keys.
class Layer : public Node {
public:
    Layer();

    bool isKeyboardEnabled() const { return keys_->enabled; }
    void setKeyboardEnabled(bool enabled) { keys_->enabled = enabled; }

protected:
    virtual void onKeyReleased(KeyEvent& /*event*/) {}

private:
    Ref<KeyListener> keys_;
};

} // namespace stage
