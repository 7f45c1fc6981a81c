/*
 * Starts the AdColony plugin by sending one JSON request over the channel that `PluginBridge`
 * provides, and hands the answer back as a task.
 */
#include "qo/ad_colony/Bridge.hpp"

#include <nlohmann/json.hpp>

namespace qo::ad_colony {

using nlohmann::json;

std::shared_ptr<IBridge> IBridge::create(core::IMessageBridge& bridge, core::ILogger& logger,
                                         const Destroyer& destroyer) {
    return std::make_shared<Bridge>(bridge, logger, destroyer);
}

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : PluginBridge(PluginName, bridge, logger, destroyer) {
    logger_.debug("%s", __PRETTY_FUNCTION__);
}

void Bridge::destroy() {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    PluginBridge::destroy();
}

core::Task<bool> Bridge::initialize(const std::string& appId, const std::vector<std::string>& zoneIds) {
    // The braces make an object: an id "a" with zones "x" and "y" is sent as
    // {"appId":"a","zoneIds":["x","y"]}.
    return channel_.askAsync("Initialize", json{{"appId", appId}, {"zoneIds", zoneIds}}.dump());
}

} // namespace qo::ad_colony
