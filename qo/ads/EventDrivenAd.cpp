/*
 * Builds an ad from functions that its creator supplies, and ties it to the life of the plugin
 * bridge: once that is gone, `canRequest` is false and the destroyer is not called.
 */
#include "qo/ads/EventDrivenAd.hpp"

#include "qo/ads/NetworkBridge.hpp"
#include "qo/core/Text.hpp"

namespace qo::ads {

// Where loads are `Unanswered`, nobody ever waits for a loaded event, so a stray one is expected.
// `traits` is moved from piece by piece: what the later initialisers read must not be moved here.
EventDrivenAd::EventDrivenAd(const core::ILogger& logger, std::shared_ptr<IAsyncHelper<AdResult>> displayer,
                             const core::PluginBridge& bridge, Traits traits)
    : AdStateMachine(logger, std::move(displayer),
                     {.name = traits.adId ? " adId = " + *traits.adId : "",
                      .loading = traits.loading,
                      .network = std::move(traits.network),
                      .expectsStrayLoads = traits.loading == Loading::Unanswered,
                      .expectsStrayFailures = traits.expectsStrayFailures,
                      .isLoaded = std::move(traits.isLoaded),
                      .load = std::move(traits.load),
                      .show = std::move(traits.show),
                      .canRequest = [alive = bridge.watch()] { return static_cast<bool>(alive); }}),
      bridgeAlive_(bridge.watch()),
      offersReward_(traits.offersReward),
      destroyer_(std::move(traits.destroy)) {
    trace(__PRETTY_FUNCTION__);
}

void EventDrivenAd::onDestroy() {
    trace(__PRETTY_FUNCTION__);
    if (bridgeAlive_) {
        std::exchange(destroyer_, nullptr)();
    }
}

// An ad that offers no reward passes true whatever `rewarded` says, and its line leaves the flag
// out. One that offers a reward passes false if `rewarded` is false.
void EventDrivenAd::onClosed(bool rewarded) {
    endShow(__PRETTY_FUNCTION__, offersReward_ ? " rewarded = " + core::toString(rewarded) : "",
            resultOfClose(rewarded || !offersReward_));
}

} // namespace qo::ads
