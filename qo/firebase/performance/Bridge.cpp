/*
 * Relays performance monitoring over the channel and hands out traces. A trace takes two steps:
 * the Java side is asked first, and only a yes produces a local object, which then talks through
 * the message bridge by itself.
 */
#include "qo/firebase/performance/Bridge.hpp"

#include "qo/core/Text.hpp"
#include "qo/firebase/performance/Trace.hpp"

namespace qo::firebase::performance {

std::shared_ptr<IBridge> IBridge::create(core::IMessageBridge& bridge, core::ILogger& logger,
                                         const Destroyer& destroyer) {
    return std::make_shared<Bridge>(bridge, logger, destroyer);
}

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : PluginBridge(PluginName, bridge, logger, destroyer) {}

core::Task<bool> Bridge::initialize() {
    return channel_.askAsync("Initialize");
}

bool Bridge::isDataCollectionEnabled() const {
    return channel_.ask("IsDataCollectionEnabled");
}

void Bridge::setDataCollectionEnabled(bool enabled) {
    channel_.call("SetDataCollectionEnabled", core::toString(enabled));
}

// The bridge keeps no reference to the new trace, so the caller is its first owner.
std::shared_ptr<ITrace> Bridge::newTrace(const std::string& name) {
    return channel_.ask("NewTrace", name) ? std::make_shared<Trace>(channel_.bridge(), name) : nullptr;
}

} // namespace qo::firebase::performance
