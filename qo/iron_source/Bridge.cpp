/*
 * Connects ironSource ads to the plugin channel in both directions. Ads call into this bridge to
 * load, show or destroy themselves, and the constructor registers listeners that route incoming
 * events back to the ad concerned. Full-screen ads are looked up by kind, while banners go by
 * their id. A close event that no ad takes ends whatever show is in progress.
 */
#include "qo/iron_source/Bridge.hpp"

#include "qo/core/Text.hpp"
#include "qo/iron_source/InterstitialAd.hpp"
#include "qo/iron_source/RewardedAd.hpp"

namespace qo::iron_source {
namespace {

using ads::EventDrivenAd;

// The events name no id, so the ads are kept by kind.
constexpr auto Interstitial = "interstitial";
constexpr auto Rewarded = "rewarded";

} // namespace

std::shared_ptr<IBridge> IBridge::create(core::IMessageBridge& bridge, core::ILogger& logger,
                                         const Destroyer& destroyer) {
    return std::make_shared<Bridge>(bridge, logger, destroyer);
}

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : DefaultAdBridge(
          {.pluginName = PluginName, .name = "iron_source", .adPrefix = "IronSource", .hasOneAd = true},
          bridge, logger, destroyer) {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    // The handlers hold a bare `this`, so none of them may run once the bridge is gone.
    listen("OnInterstitialAdLoaded", [this] { onInterstitialAdLoaded(); });
    listenForFailure("OnInterstitialAdFailedToLoad",
                     std::bind_front(&Bridge::onInterstitialAdFailedToLoad, this));
    listenForFailure("OnInterstitialAdFailedToShow",
                     std::bind_front(&Bridge::onInterstitialAdFailedToShow, this));
    listen("OnInterstitialAdClicked", [this] { onInterstitialAdClicked(); });
    listen("OnInterstitialAdClosed", [this] { onInterstitialAdClosed(); });
    listen("OnRewardedAdLoaded", [this] { onRewardedAdLoaded(); });
    // Rewarded ads have no listener for a failed load, and this bridge has no call that would ask
    // for such a load.
    listenForFailure("OnRewardedAdFailedToShow", std::bind_front(&Bridge::onRewardedAdFailedToShow, this));
    listen("OnRewardedAdClicked", [this] { onRewardedAdClicked(); });
    // Of the plain events only this one has its text read: a flag that tells whether the reward
    // was earned.
    listen("OnRewardedAdClosed", [this](const std::string& text) { onRewardedAdClosed(core::toBool(text)); });
}

void Bridge::destroy() {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    // Naming the plugin base passes over any `destroy` in the ad bases between. The full-screen
    // ads are not touched here.
    PluginBridge::destroy();
}

core::Task<bool> Bridge::initialize(const std::string& appKey) {
    // `MaskedKey` is printed in place of the argument, which keeps the real key out of this log
    // line.
    logger_.debug("%s: appKey = %s", __PRETTY_FUNCTION__, MaskedKey);
    return channel_.askAsync("Initialize", appKey);
}

std::shared_ptr<ads::IBannerAd> Bridge::createBannerAd(const std::string& adId, BannerAdSize size) {
    return obtainBannerAd(adId, static_cast<std::int32_t>(size));
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createInterstitialAd(const std::string& adId) {
    logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
    // The arguments after the kind are those of the `InterstitialAd` constructor. While an ad made
    // for id `a` is kept, a call for `b` yields that same ad, still with id `a`.
    return fullScreenAds_.obtain<InterstitialAd>(Interstitial, logger_, displayer_, this, network_, adId);
}

std::shared_ptr<ads::IFullScreenAd> Bridge::createRewardedAd(const std::string& adId) {
    logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
    return fullScreenAds_.obtain<RewardedAd>(Rewarded, logger_, displayer_, this, adId);
}

bool Bridge::destroyBannerAd(const std::string& adId) {
    logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
    return dropAd(adId);
}

bool Bridge::destroyInterstitialAd(const std::string& adId) {
    logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
    // The id serves only the log line. What is erased is the ad of this kind, whichever id it was
    // made with.
    return fullScreenAds_.erase(Interstitial);
}

bool Bridge::destroyRewardedAd(const std::string& adId) {
    logger_.debug("%s: adId = %s", __PRETTY_FUNCTION__, adId.c_str());
    return fullScreenAds_.erase(Rewarded);
}

bool Bridge::hasInterstitialAd() const {
    return channel_.ask("HasInterstitialAd");
}

// Loading names no id, as the request is for the kind. The id goes along when the ad is shown.
void Bridge::loadInterstitialAd() {
    channel_.call("LoadInterstitialAd");
}

void Bridge::showInterstitialAd(const std::string& adId) {
    channel_.call("ShowInterstitialAd", adId);
}

bool Bridge::hasRewardedAd() const {
    return channel_.ask("HasRewardedAd");
}

void Bridge::showRewardedAd(const std::string& adId) {
    channel_.call("ShowRewardedAd", adId);
}

void Bridge::onInterstitialAdLoaded() {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    fullScreenAds_.route(Interstitial, &EventDrivenAd::onLoaded);
}

void Bridge::onInterstitialAdFailedToLoad(std::int32_t code, const std::string& message) {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    fullScreenAds_.route(Interstitial, &EventDrivenAd::onFailedToLoad, code, message);
}

// The code is dropped because `onFailedToShow` takes just the message, unlike `onFailedToLoad`,
// which takes both.
void Bridge::onInterstitialAdFailedToShow(std::int32_t /*code*/, const std::string& message) {
    fullScreenAds_.route(Interstitial, &EventDrivenAd::onFailedToShow, message);
}

void Bridge::onInterstitialAdClicked() {
    fullScreenAds_.route(Interstitial, &EventDrivenAd::onClicked);
}

void Bridge::onInterstitialAdClosed() {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    // An interstitial has no reward to report, hence the `false`. If no ad takes the event, the
    // show is ended here as `Completed`, since no ad object is there to end it.
    if (!fullScreenAds_.route(Interstitial, &EventDrivenAd::onClosed, false)) {
        onMediationAdClosed(ads::AdResult::Completed);
    }
}

void Bridge::onRewardedAdLoaded() {
    fullScreenAds_.route(Rewarded, &EventDrivenAd::onLoaded);
}

void Bridge::onRewardedAdFailedToShow(std::int32_t /*code*/, const std::string& message) {
    fullScreenAds_.route(Rewarded, &EventDrivenAd::onFailedToShow, message);
}

void Bridge::onRewardedAdClicked() {
    fullScreenAds_.route(Rewarded, &EventDrivenAd::onClicked);
}

void Bridge::onRewardedAdClosed(bool rewarded) {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    // The same fallback as for interstitials, except that the flag decides the result.
    if (!fullScreenAds_.route(Rewarded, &EventDrivenAd::onClosed, rewarded)) {
        onMediationAdClosed(ads::resultOfClose(rewarded));
    }
}

void Bridge::onMediationAdClosed(ads::AdResult result) {
    logger_.debug("%s", __PRETTY_FUNCTION__);
    endAnyShow(result);
}

} // namespace qo::iron_source
