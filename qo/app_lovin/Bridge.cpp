/*
 * Connects the network's Java side with the C++ ads in both directions. Requests go out by name
 * over `channel_`, with flags sent as text, and events come back to the listeners that the
 * constructor registers. Rewarded events pass through `ads_` to the single ad kept under a fixed
 * key, and reach no ad while there is none. Interstitial events are only logged.
 */
#include "qo/app_lovin/Bridge.hpp"

#include "qo/app_lovin/RewardedAd.hpp"
#include "qo/core/Text.hpp"

namespace qo::app_lovin {
namespace {

using ads::EventDrivenAd;

/// The key of the one ad, which has no id.
constexpr auto Rewarded = "rewarded";

} // namespace

std::shared_ptr<IBridge> IBridge::create(core::IMessageBridge& bridge, core::ILogger& logger,
                                         const Destroyer& destroyer) {
    return std::make_shared<Bridge>(bridge, logger, destroyer);
}

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : NetworkBridge(PluginName, "app_lovin", bridge, logger, destroyer) {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    // The listeners hold a bare `this`, so they must not be called once the bridge is gone.
    listen("OnInterstitialAdLoaded", [this] { onInterstitialAdLoaded(); });
    // `listenForFailure` reads the error from the event's text first, so this handler gets a code
    // and a message.
    listenForFailure("OnInterstitialAdFailedToLoad",
                     std::bind_front(&Bridge::onInterstitialAdFailedToLoad, this));
    listen("OnInterstitialAdClicked", [this] { onInterstitialAdClicked(); });
    listen("OnInterstitialAdClosed", [this] { onInterstitialAdClosed(); });
    listen("OnRewardedAdLoaded", [this] { onRewardedAdLoaded(); });
    listenForFailure("OnRewardedAdFailedToLoad", std::bind_front(&Bridge::onRewardedAdFailedToLoad, this));
    listen("OnRewardedAdClicked", [this] { onRewardedAdClicked(); });
    // The text of this event says whether the reward was earned, and becomes a flag here.
    listen("OnRewardedAdClosed", [this](const std::string& text) { onRewardedAdClosed(core::toBool(text)); });
}

void Bridge::destroy() {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    PluginBridge::destroy();
}

core::Task<bool> Bridge::initialize(const std::string& key) {
    // Logs a fixed mask in place of the key, so that the key stays out of the log.
    logger_.debug("%s: key = %s", __PRETTY_FUNCTION__, MaskedKey);
    return channel_.askAsync("Initialize", key);
}

void Bridge::setVerboseLogging(bool enabled) {
    channel_.call("SetVerboseLogging", core::toString(enabled));
}

void Bridge::setMuted(bool muted) {
    channel_.call("SetMuted", core::toString(muted));
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createRewardedAd() {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    // The arguments matter only when no ad is stored. Until `destroyRewardedAd` erases the entry,
    // further calls return the same guarded ad. `displayer_` is the helper shared between
    // networks, so this ad's shows cannot overlap theirs.
    return ads_.obtain<RewardedAd>(Rewarded, logger_, displayer_, this, network_);
}

bool Bridge::hasInterstitialAd() const {
    return channel_.ask("HasInterstitialAd");
}

void Bridge::loadInterstitialAd() {
    channel_.call("LoadInterstitialAd");
}

void Bridge::showInterstitialAd() {
    channel_.call("ShowInterstitialAd");
}

bool Bridge::destroyRewardedAd() {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    // Drops the bridge's references, so later events no longer find the ad; callers who hold it
    // keep it alive. False means that there was none.
    return ads_.erase(Rewarded);
}

bool Bridge::hasRewardedAd() const {
    return channel_.ask("HasRewardedAd");
}

void Bridge::loadRewardedAd() {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    // Returns without a result. The outcome arrives later as a loaded or failed event, which ends
    // the waiting load.
    channel_.call("LoadRewardedAd");
}

void Bridge::showRewardedAd() {
    channel_.call("ShowRewardedAd");
}

void Bridge::onInterstitialAdLoaded() {
    logger_.debug("%s", __PRETTY_FUNCTION__);
}

// The code is left out of the log; no ad is told of this failure.
void Bridge::onInterstitialAdFailedToLoad(std::int32_t /*code*/, const std::string& message) {
    logger_.debug("%s: message = %s", __PRETTY_FUNCTION__, message.c_str());
}

void Bridge::onInterstitialAdClicked() {
    logger_.debug("%s", __PRETTY_FUNCTION__);
}

void Bridge::onInterstitialAdClosed() {
    logger_.debug("%s", __PRETTY_FUNCTION__);
}

void Bridge::onRewardedAdLoaded() {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    // Routing comes last in these handlers because whoever hears of the event may release the
    // bridge. The result is ignored, so an event without an ad is dropped.
    ads_.route(Rewarded, &EventDrivenAd::onLoaded);
}

void Bridge::onRewardedAdFailedToLoad(std::int32_t code, const std::string& message) {
    logger_.debug("%s: message = %s", __PRETTY_FUNCTION__, message.c_str());
    // Ends the ad's waiting load with false.
    ads_.route(Rewarded, &EventDrivenAd::onFailedToLoad, code, message);
}

void Bridge::onRewardedAdClicked() {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    ads_.route(Rewarded, &EventDrivenAd::onClicked);
}

void Bridge::onRewardedAdClosed(bool rewarded) {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    // Passes the flag on unjudged; the ad itself decides what a close without a reward means.
    ads_.route(Rewarded, &EventDrivenAd::onClosed, rewarded);
}

} // namespace qo::app_lovin
