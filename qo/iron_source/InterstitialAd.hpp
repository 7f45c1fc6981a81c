/*
 * Describes an interstitial to the generic event-driven ad as a set of callbacks into the bridge,
 * so the class needs no methods of its own.
 */
#pragma once

#include "qo/iron_source/Bridge.hpp"

namespace qo::iron_source {

class InterstitialAd final : public ads::EventDrivenAd {
public:
    // `[=]` copies the id, since the callbacks outlive the reference, but copies `bridge` as a
    // bare pointer. It must not be null and has to be valid whenever they run.
    InterstitialAd(const core::ILogger& logger, std::shared_ptr<ads::IAsyncHelper<ads::AdResult>> displayer,
                   Bridge* bridge, const std::string& network, const std::string& adId)
        : EventDrivenAd(logger, std::move(displayer), *bridge,
                        {.adId = adId,
                         .loading = Loading::Answered,
                         .network = network,
                         .expectsStrayFailures = true,
                         .isLoaded = [=] { return bridge->hasInterstitialAd(); },
                         .load = [=] { bridge->loadInterstitialAd(); },
                         .show = [=] { bridge->showInterstitialAd(adId); },
                         .destroy = [=] { bridge->destroyInterstitialAd(adId); }}) {}
};

} // namespace qo::iron_source
