/*
 * Describes a rewarded ad to the generic event-driven ad through callbacks into the bridge.
 */
#pragma once

#include "qo/iron_source/Bridge.hpp"

namespace qo::iron_source {

/// The SDK loads these by itself and cannot be asked to.
class RewardedAd final : public ads::EventDrivenAd {
public:
    // Neither `.load` nor `.loading` is set, so both keep the base's defaults, whereas an
    // interstitial sets them. `bridge` must not be null.
    RewardedAd(const core::ILogger& logger, std::shared_ptr<ads::IAsyncHelper<ads::AdResult>> displayer,
               Bridge* bridge, const std::string& adId)
        : EventDrivenAd(logger, std::move(displayer), *bridge,
                        {.adId = adId,
                         .offersReward = true,
                         .isLoaded = [=] { return bridge->hasRewardedAd(); },
                         .show = [=] { bridge->showRewardedAd(adId); },
                         .destroy = [=] { bridge->destroyRewardedAd(adId); }}) {}
};

} // namespace qo::iron_source
