/*
 * Passes requests from rewarded ads out over the message channel and brings the events that answer
 * them back to the ad they name. Listeners set in the constructor parse the text of an event, and
 * the `on...` handlers then route it by ad id through `ads_`. An event too incomplete to route
 * gets a wider effect instead: it fails the pending loads or ends whatever show is under way, so
 * that nobody waits for an answer that cannot be matched.
 */
#include "qo/vungle/Bridge.hpp"

#include "qo/ads/AdEvent.hpp"
#include "qo/core/Text.hpp"
#include "qo/vungle/RewardedAd.hpp"

#include <nlohmann/json.hpp>

namespace qo::vungle {

using ads::AdEvent;
using ads::AdResult;
using ads::EventDrivenAd;
using nlohmann::json;

std::shared_ptr<IBridge> IBridge::create(core::IMessageBridge& bridge, core::ILogger& logger,
                                         const Destroyer& destroyer) {
    return std::make_shared<Bridge>(bridge, logger, destroyer);
}

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : NetworkBridge(PluginName, "vungle", bridge, logger, destroyer) {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    // A load event that does not say whose it is ends every load, since its own would otherwise never end.
    listen("OnLoaded", [this](const std::string& text) {
        const auto event = AdEvent::read(text, logger_);
        event.adId ? onLoaded(*event.adId) : ads_.failPendingLoads(text);
    });
    listen("OnFailedToLoad", [this](const std::string& text) {
        const auto event = AdEvent::readFailure(text, logger_);
        event.adId ? onFailedToLoad(*event.adId, event.message.value_or(text)) : ads_.failPendingLoads(text);
    });
    // A message without an id must not come out of `readFailure`, since the id is dereferenced on
    // the strength of the message alone. With no message the show ends as failed, whoever it
    // belongs to.
    listen("OnFailedToShow", [this](const std::string& text) {
        const auto event = AdEvent::readFailure(text, logger_);
        event.message ? onFailedToShow(*event.adId, *event.message) : endAnyShow(AdResult::Failed);
    });
    // The whole text is the ad id here, so nothing is parsed.
    listen("OnClicked", [this](const std::string& adId) { onClicked(adId); });
    // The reward flag decides whether the close was readable, and the id is taken to be there with
    // it. An unreadable close counts as a failed show, not as a close without reward.
    listen("OnClosed", [this](const std::string& text) {
        const auto event = AdEvent::readClose(text, logger_);
        event.rewarded.has_value() ? onClosed(*event.adId, *event.rewarded) : endAnyShow(AdResult::Failed);
    });
}

void Bridge::destroy() {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    // Qualified, because a plain `destroy()` would call this override again without end.
    PluginBridge::destroy();
}

core::Task<bool> Bridge::initialize(const std::string& appId) {
    logger_.debug("%s: appId = %s", __PRETTY_FUNCTION__, appId.c_str());
    // The app id travels inside a JSON object, whereas the ad calls below send their id as bare
    // text.
    return channel_.askAsync("Initialize", json{{"appId", appId}}.dump());
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createRewardedAd(const std::string& adId) {
    logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
    // The ad keeps `this` as a raw pointer, so the bridge has to outlive the use of its ads.
    return ads_.obtain<RewardedAd>(adId, logger_, displayer_, this, adId);
}

bool Bridge::destroyRewardedAd(const std::string& adId) {
    logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
    return ads_.erase(adId);
}

bool Bridge::hasRewardedAd(const std::string& adId) const {
    return channel_.ask("HasRewardedAd", adId);
}

void Bridge::loadRewardedAd(const std::string& adId) {
    logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
    // Returns without a result. The outcome comes later as `OnLoaded` or `OnFailedToLoad`.
    channel_.call("LoadRewardedAd", adId);
}

void Bridge::showRewardedAd(const std::string& adId) {
    logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
    channel_.call("ShowRewardedAd", adId);
}

void Bridge::onLoaded(const std::string& adId) {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    ads_.route(adId, &EventDrivenAd::onLoaded);
}

void Bridge::onFailedToLoad(const std::string& adId, const std::string& message) {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    ads_.route(adId, &EventDrivenAd::onFailedToLoad, 0, message);
}

void Bridge::onFailedToShow(const std::string& adId, const std::string& message) {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    ads_.route(adId, &EventDrivenAd::onFailedToShow, message);
}

void Bridge::onClicked(const std::string& adId) {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    ads_.route(adId, &EventDrivenAd::onClicked);
}

void Bridge::onClosed(const std::string& adId, bool rewarded) {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    // A close that no ad here takes must still end the show under way, with the result its reward
    // flag gives.
    if (!ads_.route(adId, &EventDrivenAd::onClosed, rewarded)) {
        onMediationAdClosed(adId, rewarded);
    }
}

void Bridge::onMediationAdClosed(const std::string& /*adId*/, bool rewarded) {
    logger_.debug("%s: %s", __PRETTY_FUNCTION__, core::toString(rewarded).c_str());
    endAnyShow(ads::resultOfClose(rewarded));
}

} // namespace qo::vungle
