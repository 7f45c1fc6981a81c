#pragma once

#include "platform/stage/base/Current.hpp"
#include "platform/stage/input/Listener.hpp"
#include "platform/stage/input/TextReceiver.hpp"

#include <vector>

namespace stage {

/// Hands touches and keys to the running scene's listeners, topmost node first, and typing to the receiver
/// that has the keyboard. Nothing is delivered while the scene changes.
///
/// An event reaches only listeners that were listening when it arrived and still are in their turn.
class Input : public Current<Input> {
public:
    Input() = default;

    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();

    /// While the keyboard is open, this only closes it.
    void keyReleased(KeyCode code);

    void typeText(std::string_view utf8);
    void pressEditKey(EditKey key);

    /// Closes the keyboard of any other receiver first.
    void openKeyboard(TextReceiver& receiver);
    void closeKeyboard();

    /// Null while the keyboard is closed.
    TextReceiver* textReceiver() const { return receiver_; }

private:
    void moveTouchTo(Vec2 location);

    Touch touch_;
    std::vector<Ref<TouchListener>> claimants_;
    TextReceiver* receiver_ = nullptr;
};

} // namespace stage
