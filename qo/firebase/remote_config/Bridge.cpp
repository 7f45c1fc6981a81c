/*
 * Relays remote configuration over the channel. Start-up, settings, defaults, fetching and
 * activation give back tasks, while the getters turn the reply text into the wanted type before
 * they return. No value is cached here, so each getter sends a message.
 */
#include "qo/firebase/remote_config/Bridge.hpp"

#include "qo/core/Text.hpp"
#include "qo/core/VariantJson.hpp"

namespace qo::firebase::remote_config {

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

core::Task<> Bridge::setSettings(std::int64_t fetchTimeOut, std::int64_t fetchInterval) {
    // Arguments 10 and 3600 go out as {"fetchInterval":3600,"fetchTimeOut":10}.
    return channel_.tellAsync("SetSettings",
                              json{{"fetchInterval", fetchInterval}, {"fetchTimeOut", fetchTimeOut}}.dump());
}

core::Task<FetchStatus> Bridge::fetch(std::int64_t fetchInterval) {
    // The reply is a number in text form: `0` becomes `Fetched`, and another number, say `3`, is
    // kept as a `FetchStatus` without a named constant.
    return core::readReply(channel_.callAsync("Fetch", json{{"fetchInterval", fetchInterval}}.dump()),
                           [](const std::string& reply) { return FetchStatus{std::stoi(reply)}; });
}

core::Task<bool> Bridge::activate() {
    return channel_.askAsync("Activate");
}

core::Task<> Bridge::setDefaults(const Defaults& defaults) {
    return channel_.tellAsync("SetDefaults", json{{"defaults", core::toJsonObject(defaults)}}.dump());
}

bool Bridge::getBool(const std::string& key) const {
    return channel_.ask("GetBool", key);
}

std::int64_t Bridge::getLong(const std::string& key) const {
    // `stoll` reads the leading number and ignores what follows, so `12.7` would give 12.
    return std::stoll(channel_.call("GetLong", key));
}

double Bridge::getDouble(const std::string& key) const {
    return std::stod(channel_.call("GetDouble", key));
}

std::string Bridge::getString(const std::string& key) const {
    return channel_.call("GetString", key);
}

} // namespace qo::firebase::remote_config
