#pragma once

#include "qo/core/NoAwait.hpp"
#include "qo/unity_ads/Bridge.hpp"

namespace qo::unity_ads {

/// A load asks the SDK for an ad without waiting for it. The two kinds differ only in how a close counts.
template <bool OffersReward>
class FullScreenAd final : public ads::EventDrivenAd {
public:
    FullScreenAd(const core::ILogger& logger, std::shared_ptr<ads::IAsyncHelper<ads::AdResult>> displayer,
                 Bridge* bridge, const std::string& adId)
        : EventDrivenAd(logger, std::move(displayer), *bridge,
                        {.adId = adId,
                         .offersReward = OffersReward,
                         .isLoaded = [=] { return bridge->hasRewardedAd(adId); },
                         .load = [=] { core::noAwait(bridge->loadRewardedAd(adId)); },
                         .show = [=] { bridge->showRewardedAd(adId); },
                         .destroy = [=] { bridge->destroyFullScreenAd(adId); }}) {}
};

using InterstitialAd = FullScreenAd<false>;
using RewardedAd = FullScreenAd<true>;

} // namespace qo::unity_ads
