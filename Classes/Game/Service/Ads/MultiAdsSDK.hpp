#pragma once

#include "Classes/Game/Service/Ads/AdsInterface.hpp"

#include <memory>
#include <optional>
#include <string>

namespace qo::services {
class DefaultAdsManager;
}

namespace dizazavaz {

/// Full-screen ads as the remote configuration describes them. This game shows no banners, and keeps no room
/// for them.
class MultiAdsSDK : public AdsInterface {
public:
    /// `asset` is the text of the asset that holds the default configuration, which the game has read
    /// already; none if it could not be read, which has been reported.
    explicit MultiAdsSDK(std::optional<std::string> asset) : asset_(std::move(asset)) {}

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
    std::shared_ptr<qo::services::DefaultAdsManager> makeManager() const;

    std::optional<std::string> asset_;
    std::shared_ptr<qo::services::DefaultAdsManager> manager_;
};

} // namespace dizazavaz
