/*
 * Runs the plugin's start as one task that `initialize` awaits only briefly, and that reports its
 * progress through two flags.
 */
#include "Classes/Game/Service/Config/FirebaseRemoteConfig.hpp"

#include "Classes/Game/Service/Patience.hpp"
#include "qo/core/PluginManager.hpp"

namespace dizazavaz {

qo::core::Task<bool> FirebaseRemoteConfig::initialize() {
    co_await waitBriefly([this] { return initializeImpl(); });
    // Only a fetch that beat the wait is put to use in this launch.
    if (fetched_) {
        co_await plugin_->activate();
    }
    co_return false;
}

qo::core::Task<bool> FirebaseRemoteConfig::initializeImpl() {
    plugin_ = qo::core::PluginManager::createPlugin<Plugin>();
    if (!co_await plugin_->initialize()) {
        co_return false;
    }
    co_await plugin_->activate();
    co_await plugin_->setDefaults(defaults_);
    // Set after the defaults are in, because `get` asks the plugin from here on.
    bridgeReady_ = true;
    fetched_ =
        co_await plugin_->fetch(/*fetchInterval=*/0) == qo::firebase::remote_config::FetchStatus::Fetched;
    co_return true;
}

} // namespace dizazavaz
