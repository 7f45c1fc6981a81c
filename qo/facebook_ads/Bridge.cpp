#include "qo/facebook_ads/Bridge.hpp"

namespace qo::facebook_ads {

std::shared_ptr<IBridge> IBridge::create(core::IMessageBridge& bridge, core::ILogger& logger,
                                         const Destroyer& destroyer) {
    return std::make_shared<Bridge>(bridge, logger, destroyer);
}

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : DefaultAdBridge({.pluginName = PluginName,
                       .name = "facebook_ads",
                       .adPrefix = "Facebook",
                       .bannerRefusal = "There was an error when attempt to create an ad"},
                      bridge, logger, destroyer) {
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

std::string Bridge::getTestDeviceHash() const {
    return channel_.call("GetTestDeviceHash");
}

void Bridge::addTestDevice(const std::string& hash) {
    channel_.call("AddTestDevice", hash);
}

void Bridge::clearTestDevices() {
    channel_.call("ClearTestDevices");
}

std::shared_ptr<ads::IBannerAd> Bridge::createBannerAd(const std::string& adId, BannerAdSize size) {
    return obtainBannerAd(adId, static_cast<std::int32_t>(size));
}

std::shared_ptr<ads::IBannerAd> Bridge::createNativeAd(const std::string& adId, const std::string& layoutName,
                                                       const NativeAdLayout& layout) {
    return obtainNativeAd(adId, layoutName, layout);
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createInterstitialAd(const std::string& adId) {
    return obtainFullScreenAd("InterstitialAd", adId, Reward::None);
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createRewardedAd(const std::string& adId) {
    return obtainFullScreenAd("RewardedAd", adId, Reward::Offered);
}

} // namespace qo::facebook_ads
