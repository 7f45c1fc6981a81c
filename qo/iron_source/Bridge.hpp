/*
 * Declares the ironSource bridge, which stands between callers, the ads it hands out and the
 * events from the channel. Callers use the interface methods to create ads, the ads then call the
 * public helpers through a plain pointer, and incoming events arrive at the private handlers.
 */
#pragma once

#include "qo/ads/DefaultAdBridge.hpp"
#include "qo/ads/EventDrivenAds.hpp"
#include "qo/iron_source/IBridge.hpp"

namespace qo::iron_source {

class Bridge final : public IBridge, public ads::DefaultAdBridge {
public:
    Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

    void destroy() override;
    core::Task<bool> initialize(const std::string& appKey) override;
    std::shared_ptr<ads::IBannerAd> createBannerAd(const std::string& adId, BannerAdSize size) override;
    std::shared_ptr<ads::IFullScreenAd> createInterstitialAd(const std::string& adId) override;
    std::shared_ptr<ads::IFullScreenAd> createRewardedAd(const std::string& adId) override;

    // For its ads.
    bool destroyBannerAd(const std::string& adId);
    bool destroyInterstitialAd(const std::string& adId);
    bool destroyRewardedAd(const std::string& adId);
    bool hasInterstitialAd() const;
    void loadInterstitialAd();
    void showInterstitialAd(const std::string& adId);
    bool hasRewardedAd() const;
    void showRewardedAd(const std::string& adId);

private:
    // Gives the shared ad base its way to destroy an ad by id. It covers banners only, since
    // full-screen ads go through their own methods.
    bool destroyAd(const std::string& adId) override { return destroyBannerAd(adId); }

    void onInterstitialAdLoaded();
    void onInterstitialAdFailedToLoad(std::int32_t code, const std::string& message);
    void onInterstitialAdFailedToShow(std::int32_t code, const std::string& message);
    void onInterstitialAdClicked();
    void onInterstitialAdClosed();
    void onRewardedAdLoaded();
    void onRewardedAdFailedToShow(std::int32_t code, const std::string& message);
    void onRewardedAdClicked();
    void onRewardedAdClosed(bool rewarded);
    void onMediationAdClosed(ads::AdResult result);

    // Keyed by kind and not by ad id, so it has at most one interstitial and one rewarded ad.
    ads::EventDrivenAds fullScreenAds_;
};

} // namespace qo::iron_source
