/*
 * Requests go out over the bridge on the ad's own tags, and the replies come back through handlers
 * to the subclass's `onLoaded` and `onFailedToLoad`. Destruction removes the handlers before it
 * calls the destroyer.
 */
#include "qo/ads/DefaultAd.hpp"

#include "qo/core/Text.hpp"

namespace qo::ads {

// The displayer is copied, not moved, because the same call also compares it with null. The
// lambdas read `bridge_` and `tags_`, which are set only after the base class, so its constructor
// must not call them.
DefaultAd::DefaultAd(std::string prefix, core::IMessageBridge& bridge, const core::ILogger& logger,
                     std::shared_ptr<IAsyncHelper<AdResult>> displayer, Destroyer destroyer,
                     std::string network, std::string adId, float secondsBetweenLoads)
    : AdStateMachine(logger, displayer,
                     {.name = " prefix = " + prefix + " id = " + adId,
                      .secondsBetweenLoads = secondsBetweenLoads,
                      .network = std::move(network),
                      .expectsStrayLoads = displayer == nullptr,
                      .expectsStrayFailures = displayer == nullptr,
                      .isLoaded = [this] { return core::toBool(bridge_.call(tags_.isLoaded())); },
                      .load = [this] { bridge_.call(tags_.load()); },
                      .show = [this] { bridge_.call(tags_.show()); }}),
      prefix_(std::move(prefix)),
      bridge_(bridge),
      adId_(std::move(adId)),
      tags_(prefix_, adId_),
      handlers_(bridge),
      destroyer_(std::move(destroyer)) {
    handlers_.add(tags_.onLoaded(), [this](const std::string&) { onLoaded(); });
    handlers_.add(tags_.onFailedToLoad(), [this](const std::string& text) {
        const auto [code, message] = AdError::read(text, logger_);
        onFailedToLoad(code, message);
    });
}

void DefaultAd::onDestroy() {
    handlers_.clear();
    // Moved out of the field first, so that the function outlives the call even if the call
    // releases this ad.
    std::exchange(destroyer_, nullptr)();
}

} // namespace qo::ads
