/*
 * Declares the AdMob bridge on top of `FullRangeBridge`, which is given the interface to implement
 * and the banner size type, leaving only the AdMob extras to declare here.
 */
#pragma once

#include "qo/ad_mob/IBridge.hpp"
#include "qo/ads/FullRangeBridge.hpp"

namespace qo::ad_mob {

class Bridge final : public ads::FullRangeBridge<IBridge, BannerAdSize> {
public:
    Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

    std::string getEmulatorTestDeviceHash() const override;
    void openTestSuite() override;
    std::shared_ptr<ads::IFullScreenAd> createAppOpenAd(const std::string& adId) override;
    std::shared_ptr<ads::IFullScreenAd> createRewardedInterstitialAd(const std::string& adId) override;
};

} // namespace qo::ad_mob
