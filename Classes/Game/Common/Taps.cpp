#include "Classes/Game/Common/Taps.hpp"

#include "Classes/Game/Common/Sounds.hpp"
#include "platform/stage/base/Log.hpp"
#include "platform/stage/input/Listener.hpp"
#include "platform/stage/scene/Node.hpp"
#include "platform/stage/ui/Widget.hpp"

namespace dizazavaz {
namespace {

constexpr auto EntranceTimer = "entrance";

} // namespace

void Entrance::enterFor(stage::Node& self, float seconds) {
    leave(self);
    self.scheduleOnce(EntranceTimer, seconds, [this] { takesTaps_ = true; });
}

void Entrance::leave(stage::Node& self) {
    self.unschedule(EntranceTimer);
    takesTaps_ = false;
}

void Entrance::entered(stage::Node& self) {
    self.unschedule(EntranceTimer);
    takesTaps_ = true;
}

void wireTap(stage::Widget* widget, std::function<void()> action, TapSound sound,
             std::source_location where) {
    if (stage::check(widget != nullptr, where)) {
        widget->setClickCallback(onTap(std::move(action), sound));
    }
}

std::function<void(stage::Widget&)> onTap(std::function<void()> action, TapSound sound) {
    return [action = std::move(action), sound](stage::Widget& sender) {
        if (action && takesTaps(sender)) {
            if (sound == TapSound::Click) {
                common::playAudioClicked();
            }
            // A copy: the action may remove the widget, and the widget this callback.
            const auto run = action;
            run();
        }
    };
}

bool takesTaps(const stage::Node& node) {
    // The nearest decides: a popup takes taps of its own over an opener that waits for it.
    for (const stage::Node* around = &node; around != nullptr; around = around->parent()) {
        if (const auto* entrance = dynamic_cast<const Entrance*>(around)) {
            return entrance->takesTaps();
        }
    }
    return true;
}

void listenToTouches(stage::Node& owner, stage::TouchListener* listener) {
    // The owner holds the listener, so the listener never outlives it.
    listener->began = [&owner, began = std::move(listener->began)](const stage::Touch& touch) {
        return takesTaps(owner) && began && began(touch);
    };
    listener->ended = [&owner, ended = std::move(listener->ended),
                       cancelled = listener->cancelled](const stage::Touch& touch) {
        const auto run = takesTaps(owner) ? ended : cancelled;
        if (run) {
            run(touch);
        }
    };
    owner.addListener(listener);
}

} // namespace dizazavaz
