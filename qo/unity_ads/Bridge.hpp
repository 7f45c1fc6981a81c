#pragma once

#include "qo/ads/DefaultAdBridge.hpp"
#include "qo/ads/EventDrivenAds.hpp"
#include "qo/unity_ads/IBridge.hpp"

namespace qo::unity_ads {

class Bridge final : public IBridge, public ads::DefaultAdBridge {
public:
    Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

    void destroy() override;
    core::Task<bool> initialize(const std::string& gameId, bool testModeEnabled) override;
    void setDebugModeEnabled(bool enabled) override;
    std::shared_ptr<ads::IBannerAd> createBannerAd(const std::string& adId, BannerAdSize size) override;
    std::shared_ptr<ads::IFullScreenAd> createInterstitialAd(const std::string& adId) override;
    std::shared_ptr<ads::IFullScreenAd> createRewardedAd(const std::string& adId) override;

    // For its ads. To the SDK an interstitial is a rewarded ad too.
    bool destroyFullScreenAd(const std::string& adId);
    bool hasRewardedAd(const std::string& adId) const;
    core::Task<bool> loadRewardedAd(const std::string& adId);
    void showRewardedAd(const std::string& adId);

private:
    template <class Ad>
    std::shared_ptr<ads::IFullScreenAd> createFullScreenAd(const std::string& adId);

    void onLoaded(const std::string& adId);
    void onFailedToShow(const std::string& adId, const std::string& message);
    void onClosed(const std::string& adId, bool rewarded);
    void onUnreadableEnd();
    void onMediationAdFailedToShow();
    void onMediationAdClosed(const std::string& adId, ads::AdResult result);

    ads::EventDrivenAds fullScreenAds_;

    /// From a show of this bridge to the next event that ends one, whichever ad that names.
    bool displaying_ = false;
};

} // namespace qo::unity_ads
