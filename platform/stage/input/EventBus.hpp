#pragma once

#include "platform/stage/base/Current.hpp"
#include "platform/stage/input/Listener.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace stage {

/// Named events that belong to no node.
class EventBus : public Current<EventBus> {
public:
    EventBus();
    ~EventBus();

    /// Lower priorities hear first. The bus keeps the listener until it is removed.
    Ref<Listener> subscribe(std::string event, int priority, std::function<void()> callback);

    void publish(std::string_view event);

private:
    class Subscription;

    std::vector<Ref<Subscription>> subscriptions_;
};

} // namespace stage
