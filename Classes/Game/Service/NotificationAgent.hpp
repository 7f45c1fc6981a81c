#pragma once

#include "Classes/Game/Common/Singleton.hpp"
#include "qo/core/PluginManager.hpp"
#include "qo/notification/IBridge.hpp"

/// The game schedules no local notifications; it only clears any that are pending.
class NotificationAgent : public dizazavaz::Singleton<NotificationAgent> {
public:
    /// Creates the plugin, unless it is there.
    void initialize() {
        if (plugin_ == nullptr) {
            plugin_ = qo::core::PluginManager::createPlugin<qo::notification::IBridge>();
        }
    }

    void notification() { unscheduleAll(); }
    void unscheduleAll() { plugin_->clearAll(); }
    void scheduleAll() {}

private:
    friend Singleton;

    NotificationAgent() = default;

    std::shared_ptr<qo::notification::IBridge> plugin_;
};
