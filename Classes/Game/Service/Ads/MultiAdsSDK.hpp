#pragma once

#include "Classes/Game/Service/Ads/AdsInterface.hpp"

#include <memory>

namespace qo::services {
class DefaultAdsManager;
}

namespace dizazavaz {

/// Full-screen ads as the remote configuration describes them. This game shows no banners, and keeps no room
/// for them.
class MultiAdsSDK : public AdsInterface {
public:
    /// A configuration that is rejected gives way to the asset's, and that to one without any ads.
    qo::core::Task<bool> initialize() override;
    void destroy() override {}

    void showBannerAd(stage::Vec2 position, stage::Vec2 anchor) override;
    void showRectBannerAd(stage::Vec2 position, stage::Vec2 anchor) override;
    void hideBannerAd() override;
    void hideRectBannerAd() override;
    bool hasBannerAd() const override;
    bool hasRectBannerAd() const override;
    stage::Size getBannerAdSize() const override { return {}; }
    stage::Size getRectBannerAdSize() const override { return {}; }

    void showInterstitialAd(AdCallback callback) override;
    void showRewardedVideoAd(AdCallback callback) override;

private:
    std::shared_ptr<qo::services::DefaultAdsManager> manager_;
};

} // namespace dizazavaz
