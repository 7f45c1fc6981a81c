/*
 * Fits AppLovin's rewarded ad to the event-driven base by handing it a record of callbacks that
 * forward to the bridge.
 */
#pragma once

#include "qo/app_lovin/Bridge.hpp"

namespace qo::app_lovin {

class RewardedAd final : public ads::EventDrivenAd {
public:
    // The bridge pointer is dereferenced here and copied into the callbacks, so it must not be
    // null and must still be valid whenever one of them runs.
    RewardedAd(const core::ILogger& logger, std::shared_ptr<ads::IAsyncHelper<ads::AdResult>> displayer,
               Bridge* bridge, const std::string& network)
        : EventDrivenAd(logger, std::move(displayer), *bridge,
                        {.offersReward = true,
                         .loading = Loading::Answered,
                         .network = network,
                         .isLoaded = [=] { return bridge->hasRewardedAd(); },
                         .load = [=] { bridge->loadRewardedAd(); },
                         .show = [=] { bridge->showRewardedAd(); },
                         .destroy = [=] { bridge->destroyRewardedAd(); }}) {}
};

} // namespace qo::app_lovin
