#include "qo/ad_mob/Bridge.hpp"

namespace qo::ad_mob {

std::shared_ptr<IBridge> IBridge::create(core::IMessageBridge& bridge, core::ILogger& logger,
                                         const Destroyer& destroyer) {
    return std::make_shared<Bridge>(bridge, logger, destroyer);
}

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : DefaultAdBridge({.pluginName = PluginName, .name = "ad_mob", .adPrefix = "AdMob"}, bridge, logger,
                      destroyer) {
    logger_.debug("%s", __PRETTY_FUNCTION__);
}

void Bridge::destroy() {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    destroyAllAds();
    PluginBridge::destroy();
}

core::Task<bool> Bridge::initialize() {
    return channel_.askAsync("Initialize");
}

std::string Bridge::getEmulatorTestDeviceHash() const {
    return channel_.call("GetEmulatorTestDeviceHash");
}

void Bridge::addTestDevice(const std::string& hash) {
    channel_.call("AddTestDevice", hash);
}

void Bridge::openTestSuite() {
    channel_.call("OpenTestSuite");
}

std::shared_ptr<ads::IBannerAd> Bridge::createBannerAd(const std::string& adId, BannerAdSize size) {
    return obtainBannerAd(adId, static_cast<std::int32_t>(size));
}

std::shared_ptr<ads::IBannerAd> Bridge::createNativeAd(const std::string& adId, const std::string& layoutName,
                                                       const NativeAdLayout& layout) {
    return obtainNativeAd(adId, layoutName, layout);
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createAppOpenAd(const std::string& adId) {
    return obtainFullScreenAd("AppOpenAd", adId, Reward::None);
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createInterstitialAd(const std::string& adId) {
    return obtainFullScreenAd("InterstitialAd", adId, Reward::None);
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createRewardedInterstitialAd(const std::string& adId) {
    return obtainFullScreenAd("RewardedInterstitialAd", adId, Reward::Offered);
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createRewardedAd(const std::string& adId) {
    return obtainFullScreenAd("RewardedAd", adId, Reward::Offered);
}

} // namespace qo::ad_mob
