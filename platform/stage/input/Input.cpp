/*
 * Routes touches and keys to listeners of the running scene, and typing to the one receiver that
 * has the keyboard. The start of a touch is offered to the listeners from the top down, and those
 * that accept become claimants, who alone get its moves and its end or cancellation. Callbacks may
 * remove listeners, disable them or start a scene change, so lists are copied or taken out before
 * a walk, and each listener is checked again in its turn.
 */
#include "platform/stage/input/Input.hpp"

#include "platform/stage/scene/SceneManager.hpp"

namespace stage {
namespace {

bool hears(const InputListener& listener) {
    return listener.isListening() && !SceneManager::current().isChanging();
}

template <class T>
std::vector<Ref<T>> topmostFirst() {
    std::vector<Ref<T>> found;
    if (Scene* scene = SceneManager::current().runningScene()) {
        scene->forEachInDrawOrder([&](const Node& node) {
            for (InputListener* listener : node.listeners()) {
                if (auto* typed = dynamic_cast<T*>(listener); typed != nullptr && hears(*typed)) {
                    found.emplace_back(typed);
                }
            }
        });
    }
    // What is drawn last lies on top, so the reversed draw order starts with the topmost.
    std::ranges::reverse(found);
    return found;
}

/// Takes the callback by value, since it may replace itself.
void deliver(std::function<void(const Touch&)> callback, const Touch& touch) {
    if (callback) {
        callback(touch);
    }
}

/// A removed listener's callbacks may refer to a node that no longer exists.
void cancel(const TouchListener& listener, const Touch& touch) {
    if (listener.node() != nullptr) {
        deliver(listener.cancelled, touch);
    }
}

} // namespace

void Input::touchBegan(Vec2 location) {
    // A touch that begins before the last one ended cancels that one, so its claimants still get
    // their closing call.
    touchCancelled();
    if (receiver_ != nullptr && !receiver_->keepsKeyboardAt(location)) {
        closeKeyboard();
    }
    touch_ = {location, location, location};
    for (TouchListener* listener : topmostFirst<TouchListener>()) {
        // The callback is copied so that it may replace itself while it runs. A listener that
        // claims without swallowing lets the walk go on, so one touch can have several claimants.
        if (const auto began = listener->began; began && hears(*listener) && began(touch_)) {
            claimants_.emplace_back(listener);
            if (listener->swallows) {
                break;
            }
        }
    }
}

void Input::touchMoved(Vec2 location) {
    moveTouchTo(location);
    for (const TouchListener* listener : std::vector(claimants_)) {
        // A claimant that cannot hear now misses this move but keeps its claim.
        if (hears(*listener)) {
            deliver(listener->moved, touch_);
        }
    }
}

void Input::touchEnded(Vec2 location) {
    moveTouchTo(location);
    // The claimants are taken out first, so a callback that cancels the touch finds none and
    // nobody is told twice.
    for (const TouchListener* listener : std::exchange(claimants_, {})) {
        if (hears(*listener)) {
            deliver(listener->ended, touch_);
        } else {
            cancel(*listener, touch_);
        }
    }
}

void Input::touchCancelled() {
    for (const TouchListener* listener : std::exchange(claimants_, {})) {
        cancel(*listener, touch_);
    }
}

void Input::moveTouchTo(Vec2 location) {
    // Moving from 10 to 14 leaves 10 as the previous place, and so a delta of 4.
    touch_.previous = std::exchange(touch_.location, location);
}

void Input::keyReleased(KeyCode code) {
    if (receiver_ != nullptr) {
        closeKeyboard();
        return;
    }
    KeyEvent event{code};
    for (const KeyListener* listener : topmostFirst<KeyListener>()) {
        if (!event.stopped && hears(*listener)) {
            listener->released(event);
        }
    }
}

void Input::typeText(std::string_view utf8) {
    if (receiver_ != nullptr) {
        receiver_->onText(utf8);
    }
}

void Input::pressEditKey(EditKey key) {
    if (receiver_ != nullptr) {
        receiver_->onEditKey(key);
    }
}

void Input::openKeyboard(TextReceiver& receiver) {
    // A receiver that asks again keeps the keyboard and is not told that it closed.
    if (receiver_ != &receiver) {
        closeKeyboard();
        receiver_ = &receiver;
    }
}

void Input::closeKeyboard() {
    // The receiver is cleared before it is told, so closing again from within that call does
    // nothing.
    if (TextReceiver* receiver = std::exchange(receiver_, nullptr)) {
        receiver->onKeyboardClosed();
    }
}

} // namespace stage
