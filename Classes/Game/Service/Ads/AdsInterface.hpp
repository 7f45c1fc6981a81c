#pragma once

#include "platform/stage/base/Geometry.hpp"
#include "qo/ads/AdResult.hpp"
#include "qo/core/IService.hpp"

#include <functional>

namespace dizazavaz {

/// The game's one way to advertising.
class AdsInterface : public qo::core::IService {
public:
    using AdCallback = std::function<void(qo::ads::AdResult result)>;
    using AdSimpleCallback = std::function<void(bool completed)>;

    virtual void showBannerAd(stage::Vec2 position, stage::Vec2 anchor) = 0;
    virtual void showRectBannerAd(stage::Vec2 position, stage::Vec2 anchor) = 0;
    virtual void hideBannerAd() = 0;
    virtual void hideRectBannerAd() = 0;
    virtual bool hasBannerAd() const = 0;
    virtual bool hasRectBannerAd() const = 0;
    virtual stage::Size getBannerAdSize() const = 0;
    virtual stage::Size getRectBannerAdSize() const = 0;

    /// The callback runs once: later or, when there is nothing to show, already inside this call.
    virtual void showInterstitialAd(AdCallback callback) = 0;
    virtual void showRewardedVideoAd(AdCallback callback) = 0;
};

} // namespace dizazavaz
