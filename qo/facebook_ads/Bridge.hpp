#pragma once

#include "qo/ads/DefaultAdBridge.hpp"
#include "qo/facebook_ads/IBridge.hpp"

namespace qo::facebook_ads {

class Bridge final : public IBridge, public ads::DefaultAdBridge {
public:
    Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

    void destroy() override;
    core::Task<bool> initialize() override;
    std::string getTestDeviceHash() const override;
    void addTestDevice(const std::string& hash) override;
    void clearTestDevices() override;
    std::shared_ptr<ads::IBannerAd> createBannerAd(const std::string& adId, BannerAdSize size) override;
    std::shared_ptr<ads::IBannerAd> createNativeAd(const std::string& adId, const std::string& layoutName,
                                                   const NativeAdLayout& layout) override;
    std::shared_ptr<ads::IFullScreenAd> createInterstitialAd(const std::string& adId) override;
    std::shared_ptr<ads::IFullScreenAd> createRewardedAd(const std::string& adId) override;
};

} // namespace qo::facebook_ads
