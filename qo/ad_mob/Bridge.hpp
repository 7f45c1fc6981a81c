#pragma once

#include "qo/ad_mob/IBridge.hpp"
#include "qo/ads/DefaultAdBridge.hpp"

namespace qo::ad_mob {

class Bridge final : public IBridge, public ads::DefaultAdBridge {
public:
    Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

    void destroy() override;
    core::Task<bool> initialize() override;
    std::string getEmulatorTestDeviceHash() const override;
    void addTestDevice(const std::string& hash) override;
    void openTestSuite() override;
    std::shared_ptr<ads::IBannerAd> createBannerAd(const std::string& adId, BannerAdSize size) override;
    std::shared_ptr<ads::IBannerAd> createNativeAd(const std::string& adId, const std::string& layoutName,
                                                   const NativeAdLayout& layout) override;
    std::shared_ptr<ads::IFullScreenAd> createAppOpenAd(const std::string& adId) override;
    std::shared_ptr<ads::IFullScreenAd> createInterstitialAd(const std::string& adId) override;
    std::shared_ptr<ads::IFullScreenAd> createRewardedInterstitialAd(const std::string& adId) override;
    std::shared_ptr<ads::IFullScreenAd> createRewardedAd(const std::string& adId) override;
};

} // namespace qo::ad_mob
