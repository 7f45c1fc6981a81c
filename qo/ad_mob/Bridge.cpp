/*
 * Adds to the common ad bridge what is particular to AdMob: two more full-screen formats, a test
 * suite and the emulator's device hash. The formats go through `obtainFullScreenAd`, and the rest
 * are direct calls on the channel.
 */
#include "qo/ad_mob/Bridge.hpp"

namespace qo::ad_mob {

std::shared_ptr<IBridge> IBridge::create(core::IMessageBridge& bridge, core::ILogger& logger,
                                         const Destroyer& destroyer) {
    return std::make_shared<Bridge>(bridge, logger, destroyer);
}

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : FullRangeBridge({.pluginName = PluginName, .name = "ad_mob", .adPrefix = "AdMob"}, bridge, logger,
                      destroyer) {
    logger_.debug("%s", __PRETTY_FUNCTION__);
}

std::string Bridge::getEmulatorTestDeviceHash() const {
    return channel_.call("GetEmulatorTestDeviceHash");
}

void Bridge::openTestSuite() {
    channel_.call("OpenTestSuite");
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createAppOpenAd(const std::string& adId) {
    // The format name and the reward kind must match: `None` here, `Offered` for the rewarded
    // interstitial.
    return obtainFullScreenAd("AppOpenAd", adId, Reward::None);
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createRewardedInterstitialAd(const std::string& adId) {
    return obtainFullScreenAd("RewardedInterstitialAd", adId, Reward::Offered);
}

} // namespace qo::ad_mob
