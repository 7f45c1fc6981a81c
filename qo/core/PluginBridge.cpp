/*
 * Ties a plugin's listeners and its withdrawal to one lifetime. For a plugin `Ad`, `listen`
 * registers the event `Shown` under the tag `AdBridgeShown`.
 */
#include "qo/core/PluginBridge.hpp"

namespace qo::core {

PluginBridge::PluginBridge(const std::string& pluginName, IMessageBridge& bridge, const ILogger& logger,
                           Destroyer destroyer)
    : channel_(bridge, pluginName + "Bridge"),
      logger_(logger),
      destroyer_(std::move(destroyer)),
      handlers_(bridge) {}

void PluginBridge::destroy() {
    // The lifetime ends first, so watchers already see the end while the listeners are removed and
    // the destroyer runs.
    if (lifetime_.end()) {
        handlers_.clear();
        std::exchange(destroyer_, nullptr)();
    }
}

void PluginBridge::listen(const std::string& event, MessageHandler listener) {
    handlers_.add(channel_.tag(event), std::move(listener));
}

void PluginBridge::listen(const std::string& event, std::function<void()> listener) {
    listen(event, [listener = std::move(listener)](const std::string&) { listener(); });
}

} // namespace qo::core
