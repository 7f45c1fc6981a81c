#pragma once

#include "qo/ads/DefaultAdBridge.hpp"

namespace qo::ads {

/// The bridge of a network that starts without a key, and whose banner, native, interstitial and rewarded ads
/// all talk on tags of their own. `Interface` is its `IBridge`, and `BannerAdSize` its size codes.
template <class Interface, class BannerAdSize>
class FullRangeBridge : public Interface, public DefaultAdBridge {
public:
    void destroy() override {
        logger_.debug("%s", __PRETTY_FUNCTION__);
        destroyAllAds();
        PluginBridge::destroy();
    }

    core::Task<bool> initialize() override { return channel_.askAsync("Initialize"); }
    void addTestDevice(const std::string& hash) override { channel_.call("AddTestDevice", hash); }

    std::shared_ptr<IBannerAd> createBannerAd(const std::string& adId, BannerAdSize size) override {
        return obtainBannerAd(adId, static_cast<std::int32_t>(size));
    }

    std::shared_ptr<IBannerAd> createNativeAd(const std::string& adId, const std::string& layoutName,
                                              const NativeAdLayout& layout) override {
        return obtainNativeAd(adId, layoutName, layout);
    }

    std::shared_ptr<IFullScreenAd> createInterstitialAd(const std::string& adId) override {
        return obtainFullScreenAd("InterstitialAd", adId, Reward::None);
    }

    std::shared_ptr<IFullScreenAd> createRewardedAd(const std::string& adId) override {
        return obtainFullScreenAd("RewardedAd", adId, Reward::Offered);
    }

protected:
    using DefaultAdBridge::DefaultAdBridge;
};

} // namespace qo::ads
