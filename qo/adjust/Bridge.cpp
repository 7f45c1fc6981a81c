/*
 * Forwards each request for Adjust to the plugin's channel under a method name. Arguments travel
 * as text: the configuration as JSON, a flag through `toString`, and tokens as they are. Only the
 * advertising identifier is answered through a task; the device identifier is returned by the call
 * itself.
 */
#include "qo/adjust/Bridge.hpp"

#include "qo/core/Text.hpp"

#include <nlohmann/json.hpp>

namespace qo::adjust {

std::shared_ptr<IBridge> IBridge::create(core::IMessageBridge& bridge, core::ILogger& logger,
                                         const Destroyer& destroyer) {
    return std::make_shared<Bridge>(bridge, logger, destroyer);
}

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : PluginBridge(PluginName, bridge, logger, destroyer) {}

void Bridge::initialize(const Config& config) {
    // Reads the private fields as a friend of `Config`. The enums are written as their numbers, so
    // `Environment::Production` arrives as 1.
    const nlohmann::json request{{"environment", config.environment_},
                                 {"eventBufferingEnabled", config.eventBufferingEnabled_},
                                 {"logLevel", config.logLevel_},
                                 {"token", config.token_}};
    channel_.call("Initialize", request.dump());
}

void Bridge::setEnabled(bool enabled) {
    channel_.call("SetEnabled", core::toString(enabled));
}

core::Task<std::string> Bridge::getAdvertisingIdentifier() {
    return channel_.callAsync("GetAdvertisingIdentifier");
}

std::string Bridge::getDeviceIdentifier() const {
    return channel_.call("GetDeviceIdentifier");
}

void Bridge::setPushToken(const std::string& token) {
    channel_.call("SetPushToken", token);
}

void Bridge::trackEvent(const std::string& eventToken) {
    channel_.call("TrackEvent", eventToken);
}

} // namespace qo::adjust
