/*
 * Carries crash log lines over the plugin channel. `log` passes its text on with no JSON around it
 * and drops whatever comes back, while `initialize` hands out a task for the reply.
 */
#include "qo/firebase/crashlytics/Bridge.hpp"

namespace qo::firebase::crashlytics {

std::shared_ptr<IBridge> IBridge::create(core::IMessageBridge& bridge, core::ILogger& logger,
                                         const Destroyer& destroyer) {
    return std::make_shared<Bridge>(bridge, logger, destroyer);
}

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : PluginBridge(PluginName, bridge, logger, destroyer) {}

core::Task<bool> Bridge::initialize() {
    return channel_.askAsync("Initialize");
}

void Bridge::log(const std::string& message) {
    channel_.call("Log", message);
}

} // namespace qo::firebase::crashlytics
