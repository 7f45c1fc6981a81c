#pragma once

#include "platform/stage/base/Geometry.hpp"
#include "platform/stage/base/Object.hpp"

#include <functional>

namespace stage {

class Node;

/// The one finger on the screen, in world points.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

enum class KeyCode { Back = 6 };

struct KeyEvent {
    KeyCode code;
    bool stopped = false;

    /// Keeps the event from the listeners beneath.
    void stopPropagation() { stopped = true; }
};

class Listener : public Object {
public:
    /// Nothing reaches the listener after this. Removing it twice, or from inside its callback, is harmless.
    virtual void remove() = 0;
};

/// A listener that belongs to a node (`Node::addListener`), and hears input in that node's turn.
class InputListener : public Listener {
public:
    bool enabled = true;

    Node* node() const { return node_; }
    bool isListening() const;
    void remove() final;

private:
    friend class Node;

    Node* node_ = nullptr;
};

/// Each callback is optional. Whoever claims a touch gets one `ended` or one `cancelled` for it: the latter
/// also when it has stopped listening in between.
class TouchListener : public InputListener {
public:
    std::function<bool(const Touch&)> began; ///< Whether it claims the touch.
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;

    /// Whether a claimed touch is kept from the listeners beneath.
    bool swallows = true;
};

class KeyListener : public InputListener {
public:
    explicit KeyListener(std::function<void(KeyEvent&)> onReleased) : released(std::move(onReleased)) {}

    std::function<void(KeyEvent&)> released;
};

} // namespace stage
