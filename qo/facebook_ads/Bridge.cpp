/*
 * Supplies the Facebook half of a full-range ad bridge: the names handed to the shared base, plus
 * two operations on test devices that go straight over the message channel. Ad creation and
 * start-up are inherited from that base.
 */
#include "qo/facebook_ads/Bridge.hpp"

namespace qo::facebook_ads {

std::shared_ptr<IBridge> IBridge::create(core::IMessageBridge& bridge, core::ILogger& logger,
                                         const Destroyer& destroyer) {
    return std::make_shared<Bridge>(bridge, logger, destroyer);
}

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : FullRangeBridge({.pluginName = PluginName,
                       .name = "facebook_ads",
                       .adPrefix = "Facebook",
                       .bannerRefusal = "There was an error when attempt to create an ad"},
                      bridge, logger, destroyer) {
    logger_.debug("%s", __PRETTY_FUNCTION__);
}

// The reply text goes back unread, so the caller has to judge it.
std::string Bridge::getTestDeviceHash() const {
    return channel_.call("GetTestDeviceHash");
}

void Bridge::clearTestDevices() {
    channel_.call("ClearTestDevices");
}

} // namespace qo::facebook_ads
