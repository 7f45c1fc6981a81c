/*
 * Starts the crash reporter's plugin and forwards lines to it; the flag that `initialize` sets
 * also keeps `log` from using `plugin_` before it exists.
 */
#include "Classes/Game/Service/CrashlyticsAgent.hpp"

#include "qo/core/PluginManager.hpp"
#include "qo/firebase/crashlytics/IBridge.hpp"

namespace dizazavaz {

qo::core::Task<bool> CrashlyticsAgent::initialize() {
    plugin_ = qo::core::PluginManager::createPlugin<qo::firebase::crashlytics::IBridge>();
    initialized_ = co_await plugin_->initialize();
    co_return initialized_;
}

void CrashlyticsAgent::log(const std::string& message) {
    if (initialized_) {
        plugin_->log(message);
    }
}

} // namespace dizazavaz
