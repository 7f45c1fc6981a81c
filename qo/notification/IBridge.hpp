/*
 * Declares how callers schedule and cancel local notifications, with a factory that hides the
 * implementing class.
 */
#pragma once

#include "qo/core/IPlugin.hpp"
#include "qo/notification/NotificationBuilder.hpp"

#include <memory>

namespace qo::notification {

/// The device's local notifications.
class IBridge : public virtual core::IPlugin {
public:
    static constexpr auto PluginName = "Notification";
    static std::shared_ptr<IBridge> create(core::IMessageBridge& bridge, core::ILogger& logger,
                                           const Destroyer& destroyer);

    virtual void schedule(const NotificationBuilder& builder) = 0;
    // Three integers follow the message, so the compiler does not notice a swap: the tag, then the
    // delay, then the interval.
    virtual void schedule(const std::string& message, int tag, int delay, int interval) = 0;
    virtual void unschedule(int tag) = 0;
    virtual void clearAll() = 0;
};

} // namespace qo::notification
