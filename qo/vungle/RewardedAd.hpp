/*
 * Ties the generic event-driven ad to this bridge by giving it hooks that call the bridge with the
 * ad's id. The hooks copy the id but hold the bridge as a raw pointer, which must be neither null
 * nor outlived.
 */
#pragma once

#include "qo/vungle/Bridge.hpp"

namespace qo::vungle {

// Loads count as `Answered` because the bridge routes load events back to the ad.
class RewardedAd final : public ads::EventDrivenAd {
public:
    RewardedAd(const core::ILogger& logger, std::shared_ptr<ads::IAsyncHelper<ads::AdResult>> displayer,
               Bridge* bridge, const std::string& adId)
        : EventDrivenAd(logger, std::move(displayer), *bridge,
                        {.adId = adId,
                         .offersReward = true,
                         .loading = Loading::Answered,
                         .isLoaded = [=] { return bridge->hasRewardedAd(adId); },
                         .load = [=] { bridge->loadRewardedAd(adId); },
                         .show = [=] { bridge->showRewardedAd(adId); },
                         .destroy = [=] { bridge->destroyRewardedAd(adId); }}) {}
};

} // namespace qo::vungle
