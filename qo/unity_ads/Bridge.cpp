/*
 * Connects Unity Ads to the engine by exchanging text messages with a native plugin. Calls go out
 * through channel_, and events come back through the listeners set up in the constructor, which
 * route them to the full-screen ad with the matching adId. Shows may also be started by a
 * mediation network and end in the same events, so displaying_ records whether this bridge began
 * the show. Each end clears that flag and goes either to the bridge's own ad or to whichever show
 * is running.
 */
#include "qo/unity_ads/Bridge.hpp"

#include "qo/ads/AdEvent.hpp"
#include "qo/core/Text.hpp"
#include "qo/unity_ads/FullScreenAd.hpp"

#include <nlohmann/json.hpp>

namespace qo::unity_ads {

using ads::AdEvent;
using ads::EventDrivenAd;
using nlohmann::json;

std::shared_ptr<IBridge> IBridge::create(core::IMessageBridge& bridge, core::ILogger& logger,
                                         const Destroyer& destroyer) {
    return std::make_shared<Bridge>(bridge, logger, destroyer);
}

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : DefaultAdBridge({.pluginName = PluginName, .name = "unity_ads", .adPrefix = "Unity"}, bridge, logger,
                      destroyer) {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    listen("OnLoaded", [this](const std::string& adId) { onLoaded(adId); });
    listen("OnFailedToShow", [this](const std::string& text) {
        const auto event = AdEvent::readFailure(text, logger_);
        // The presence of a message decides whether the event was readable; adId is dereferenced
        // on the strength of that.
        event.message ? onFailedToShow(*event.adId, *event.message) : onUnreadableEnd();
    });
    listen("OnClosed", [this](const std::string& text) {
        const auto event = AdEvent::readClose(text, logger_);
        // A close without a reward is a readable event, so the test is for the presence of the
        // value and not for the value itself.
        event.rewarded.has_value() ? onClosed(*event.adId, *event.rewarded) : onUnreadableEnd();
    });
}

void Bridge::destroy() {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    // The full-screen ads were given a pointer to this bridge, so they are destroyed before the
    // bridge itself is taken down.
    destroyAllAds();
    PluginBridge::destroy();
}

core::Task<bool> Bridge::initialize(const std::string& gameId, bool testModeEnabled) {
    logger_.debug("%s: gameId = %s test = %s", __PRETTY_FUNCTION__, gameId.c_str(),
                  core::toString(testModeEnabled).c_str());
    // The plugin receives one JSON text, for example {"gameId":"g","testModeEnabled":false} for a
    // game id of "g" with test mode off.
    return channel_.askAsync("Initialize",
                             json{{"gameId", gameId}, {"testModeEnabled", testModeEnabled}}.dump());
}

void Bridge::setDebugModeEnabled(bool enabled) {
    channel_.call("SetDebugModeEnabled", core::toString(enabled));
}

std::shared_ptr<ads::IBannerAd> Bridge::createBannerAd(const std::string& adId, BannerAdSize size) {
    // The size is handed on as its number, so the enumerator values must agree with what the
    // receiver expects.
    return obtainBannerAd(adId, static_cast<std::int32_t>(size));
}

template <class Ad>
std::shared_ptr<ads::IFullScreenAd> Bridge::createFullScreenAd(const std::string& adId) {
    logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
    // The first adId is the key under which route() and erase() find the ad; the last one is
    // passed along for the ad itself.
    return fullScreenAds_.obtain<Ad>(adId, logger_, displayer_, this, adId);
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createInterstitialAd(const std::string& adId) {
    return createFullScreenAd<InterstitialAd>(adId);
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createRewardedAd(const std::string& adId) {
    return createFullScreenAd<RewardedAd>(adId);
}

bool Bridge::destroyFullScreenAd(const std::string& adId) {
    logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
    return fullScreenAds_.erase(adId);
}

bool Bridge::hasRewardedAd(const std::string& adId) const {
    return channel_.ask("HasRewardedAd", adId);
}

core::Task<bool> Bridge::loadRewardedAd(const std::string& adId) {
    logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
    return channel_.askAsync("LoadRewardedAd", adId);
}

void Bridge::showRewardedAd(const std::string& adId) {
    logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
    // Set before the call, because the plugin could report the end while the call is still
    // running. That end would otherwise be taken for a mediated show, and the flag would then stay
    // set for the next one.
    displaying_ = true;
    channel_.call("ShowRewardedAd", adId);
}

void Bridge::onLoaded(const std::string& adId) {
    logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
    // route() gives false if no ad has this adId.
    if (!fullScreenAds_.route(adId, &EventDrivenAd::onLoaded)) {
        logger_.error("%s: unexpected adId = %s", __PRETTY_FUNCTION__, adId.c_str());
    }
}

void Bridge::onFailedToShow(const std::string& adId, const std::string& message) {
    logger_.debug("%s: adId = %s message = %s", __PRETTY_FUNCTION__, adId.c_str(), message.c_str());
    // exchange() reads and clears the flag in one step. After showRewardedAd() the first end finds
    // true and goes to the ad; a further end without a new show finds false and is treated as
    // mediated.
    if (std::exchange(displaying_, false)) {
        fullScreenAds_.route(adId, &EventDrivenAd::onFailedToShow, message);
    } else {
        onMediationAdFailedToShow();
    }
}

void Bridge::onClosed(const std::string& adId, bool rewarded) {
    logger_.debug("%s: adId = %s rewarded = %s", __PRETTY_FUNCTION__, adId.c_str(),
                  core::toString(rewarded).c_str());
    if (std::exchange(displaying_, false)) {
        fullScreenAds_.route(adId, &EventDrivenAd::onClosed, rewarded);
    } else {
        // The mediated path carries an AdResult in place of the reward flag, so the flag is
        // converted here.
        onMediationAdClosed(adId, ads::resultOfClose(rewarded));
    }
}

void Bridge::onUnreadableEnd() {
    // Without a readable adId there is no ad to route to, so whatever show is running ends as
    // failed. The flag is cleared here because the handlers that normally do so are bypassed.
    displaying_ = false;
    endAnyShow(ads::AdResult::Failed);
}

void Bridge::onMediationAdFailedToShow() {
    endAnyShow(ads::AdResult::Failed);
}

void Bridge::onMediationAdClosed(const std::string& /*adId*/, ads::AdResult result) {
    // The adId is not needed, since the result goes to the running show whichever ad it belongs
    // to.
    endAnyShow(result);
}

} // namespace qo::unity_ads
