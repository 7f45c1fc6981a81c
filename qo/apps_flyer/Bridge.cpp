/*
 * Turns each call on the AppsFlyer plugin into a named message on the plugin's channel. Arguments
 * are flattened into one text first: a bare string, a boolean as text, or a JSON object.
 */
#include "qo/apps_flyer/Bridge.hpp"

#include "qo/core/Text.hpp"

#include <nlohmann/json.hpp>

namespace qo::apps_flyer {

using nlohmann::json;

std::shared_ptr<IBridge> IBridge::create(core::IMessageBridge& bridge, core::ILogger& logger,
                                         const Destroyer& destroyer) {
    return std::make_shared<Bridge>(bridge, logger, destroyer);
}

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : PluginBridge(PluginName, bridge, logger, destroyer) {}

void Bridge::initialize(const std::string& key, const std::string& /*appId*/) {
    channel_.call("Initialize", key);
}

void Bridge::startTracking() {
    channel_.call("StartTracking");
}

// The one method here that uses the channel's reply.
std::string Bridge::getDeviceId() const {
    return channel_.call("GetDeviceId");
}

void Bridge::setDebugEnabled(bool enabled) {
    channel_.call("SetDebugEnabled", core::toString(enabled));
}

void Bridge::setStopTracking(bool stopped) {
    channel_.call("SetStopTracking", core::toString(stopped));
}

void Bridge::trackEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    // The name "buy" with sum = 3 gives {"name":"buy","values":{"sum":"3"}}, the number staying a
    // string. Text that is not UTF-8 makes dump throw before anything is sent.
    channel_.call("TrackEvent", json{{"name", name}, {"values", values}}.dump());
}

} // namespace qo::apps_flyer
