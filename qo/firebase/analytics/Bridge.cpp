/*
 * Turns analytics calls into messages on the plugin channel. A lone argument is sent as plain
 * text, while several are packed into one JSON object. Only `initialize` hands an answer back to
 * the caller.
 */
#include "qo/firebase/analytics/Bridge.hpp"

#include "qo/core/VariantJson.hpp"

namespace qo::firebase::analytics {

using nlohmann::json;

std::shared_ptr<IBridge> IBridge::create(core::IMessageBridge& bridge, core::ILogger& logger,
                                         const Destroyer& destroyer) {
    return std::make_shared<Bridge>(bridge, logger, destroyer);
}

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : PluginBridge(PluginName, bridge, logger, destroyer) {}

core::Task<bool> Bridge::initialize() {
    return channel_.askAsync("Initialize");
}

void Bridge::setUserProperty(const std::string& key, const std::string& value) {
    // Key `a` with value `b` goes out as {"key":"a","value":"b"}. `dump` throws on text that is
    // not valid UTF-8.
    channel_.call("SetUserProperty", json{{"key", key}, {"value", value}}.dump());
}

void Bridge::trackScreen(const std::string& name) {
    channel_.call("TrackScreen", name);
}

void Bridge::logEvent(const std::string& name, const Parameters& parameters) {
    channel_.call("LogEvent", json{{"name", name}, {"parameters", core::toJsonObject(parameters)}}.dump());
}

} // namespace qo::firebase::analytics
