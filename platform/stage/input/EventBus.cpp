/*
 * Keeps subscriptions sorted by priority and calls those whose event name matches. Each points
 * back at its bus, and a null there tells `publish` and a repeated `remove` that it is gone.
 */
#include "platform/stage/input/EventBus.hpp"

namespace stage {

class EventBus::Subscription final : public Listener {
public:
    std::string event;
    int priority = 0;
    std::function<void()> callback;
    EventBus* bus = nullptr; ///< Null once removed, or when the bus has gone.

    void remove() override {
        // The bus may hold the last reference, and erasing it would destroy this object in the
        // middle of its own method.
        const Ref<Subscription> self(this);
        if (EventBus* owner = std::exchange(bus, nullptr)) {
            std::erase(owner->subscriptions_, self);
        }
    }
};

EventBus::EventBus() = default;

EventBus::~EventBus() {
    while (!subscriptions_.empty()) {
        subscriptions_.back()->remove();
    }
}

Ref<Listener> EventBus::subscribe(std::string event, int priority, std::function<void()> callback) {
    auto* subscription = make<Subscription>();
    subscription->event = std::move(event);
    subscription->priority = priority;
    subscription->callback = std::move(callback);
    subscription->bus = this;
    // The new one goes behind its equals: priority 5 added to 0, 5, 10 lands before the 10.
    subscriptions_.emplace(std::ranges::upper_bound(subscriptions_, priority, {}, &Subscription::priority),
                           subscription);
    return subscription;
}

void EventBus::publish(std::string_view event) {
    // The copy lets callbacks subscribe and remove; a new subscription first hears the next event.
    for (const Subscription* subscription : std::vector(subscriptions_)) {
        if (subscription->bus != nullptr && subscription->event == event) {
            subscription->callback();
        }
    }
}

} // namespace stage
