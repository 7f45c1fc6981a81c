/*
 * Declares the concrete AppLovin plugin, which answers to the IBridge interface and to the shared
 * network base at once. A rewarded ad is handed out as an ad object, whose callbacks lead back to
 * the public rewarded methods here.
 */
#pragma once

#include "qo/ads/EventDrivenAds.hpp"
#include "qo/ads/NetworkBridge.hpp"
#include "qo/app_lovin/IBridge.hpp"

namespace qo::app_lovin {

class Bridge final : public IBridge, public ads::NetworkBridge {
public:
    Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

    void destroy() override;
    core::Task<bool> initialize(const std::string& key) override;
    void setVerboseLogging(bool enabled) override;
    void setMuted(bool muted) override;
    std::shared_ptr<ads::IFullScreenAd> createRewardedAd() override;

    // No ad object stands for the SDK's interstitial, and its events are only logged.
    bool hasInterstitialAd() const;
    void loadInterstitialAd();
    void showInterstitialAd();

    // For its ad.
    bool destroyRewardedAd();
    // RewardedAd's isLoaded callback asks this anew each time and keeps no copy of the answer.
    bool hasRewardedAd() const;
    void loadRewardedAd();
    void showRewardedAd();

private:
    void onInterstitialAdLoaded();
    void onInterstitialAdFailedToLoad(std::int32_t code, const std::string& message);
    void onInterstitialAdClicked();
    void onInterstitialAdClosed();
    void onRewardedAdLoaded();
    void onRewardedAdFailedToLoad(std::int32_t code, const std::string& message);
    void onRewardedAdClicked();
    // Unlike the interstitial's, this close carries a flag, since a rewarded ad can be closed
    // without its reward.
    void onRewardedAdClosed(bool rewarded);

    ads::EventDrivenAds ads_;
};

} // namespace qo::app_lovin
