/*
 * Joins the notification interface to PluginBridge, whose channel carries the messages. Callers
 * get it from IBridge::create() and see only the interface.
 */
#pragma once

#include "qo/core/PluginBridge.hpp"
#include "qo/notification/IBridge.hpp"

namespace qo::notification {

class Bridge final : public IBridge, public core::PluginBridge {
public:
    Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

    void schedule(const NotificationBuilder& builder) override;
    void schedule(const std::string& message, int tag, int delay, int interval) override;
    void unschedule(int tag) override;
    void clearAll() override;
};

} // namespace qo::notification
