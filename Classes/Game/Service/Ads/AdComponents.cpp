/*
 * Carries an ad from request to answer. begin() shows a waiting dialog and asks for the ad once
 * that is up; finish() tracks the result, hides the dialog and, when it has gone, resumes the
 * music and reports. All that a run needs is copied into a Showing, because the component may be
 * destroyed while the ad is on, and the lifetime token in it tells whether that has happened.
 * Rewarded and interstitial ads share this path and differ only in the Showing they fill in.
 */
#include "Classes/Game/Service/Ads/AdComponents.hpp"

#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Service/Ads/WaitingDialog.hpp"
#include "Classes/Game/Service/Analytics/TrackHelper.hpp"
#include "Classes/Game/Service/ServiceUtils.hpp"
#include "platform/stage/audio/Audio.hpp"

namespace dizazavaz {
namespace {

using qo::ads::AdResult;
using qo::kivo::Dialog;

/// One ad from the request to the answer. It never touches its component.
struct Showing {
    std::string placement;
    const char* format;
    void (AdsInterface::*show)(AdsInterface::AdCallback);
    void (*trackCompletion)();
    AdComponent::Token alive;
    AdComponent::Callback report; ///< Runs only while `alive` holds.
    // Runs with false when the component has gone. Rewarded ads leave it empty, and tell() then
    // does nothing.
    AdComponent::Callback reportOrphaned;
};

void tell(AdComponent::Callback callback, bool completed) {
    if (callback) {
        callback(completed);
    }
}

void finish(const Showing& showing, Dialog& dialog, AdResult result) {
    // With the component gone, its scene may have taken the dialog along, hence the check before
    // hiding. Nothing is tracked, and the answer is false even if the ad was completed.
    if (!showing.alive) {
        stage::Audio::current().resumeMusic();
        if (dialog.isActive()) {
            dialog.hide();
        }
        tell(showing.reportOrphaned, false);
        return;
    }
    const bool completed = result == AdResult::Completed;
    TrackHelper::getInstance()->trackAd(showing.placement, showing.format,
                                        common::watchAdTrackingStringCovert(result));
    if (completed) {
        showing.trackCompletion();
    }
    // The token is asked again, because the component can also go while the dialog is hiding, and
    // report may hold a bare pointer to it. The music resumes in either case.
    dialog.addDialogDidHideCallback([showing, completed](Dialog&) {
        stage::Audio::current().resumeMusic();
        if (showing.alive) {
            tell(showing.report, completed);
        }
    });
    dialog.hide();
}

void begin(const Showing& showing) {
    Dialog* waiting = WaitingDialog::create();
    // The ad is requested only when the dialog is up: the service may answer inside the call, and
    // finish() then needs a dialog that it can hide.
    waiting->addDialogDidShowCallback([showing](Dialog& dialog) {
        TrackHelper::getInstance()->trackAd(showing.placement, showing.format, "ad_start");
        stage::Audio::current().pauseMusic();
        // The result may come after the scene has gone, so it keeps the dialog itself.
        (*ServiceUtils::getAds().*showing.show)(
            [showing, kept = stage::Ref(&dialog)](AdResult result) { finish(showing, *kept, result); });
    });
    waiting->show(Dialog::TopLevel);
}

} // namespace

void AdComponent::initWithParams(const std::string& namePrefix, std::string placement) {
    // The name must be built before placement is moved from. It reads, for example,
    // "interstitial_ad_component_scene_home".
    setName(namePrefix + placement);
    placement_ = std::move(placement);
}

RewardedVideoAdComponent* RewardedVideoAdComponent::create(std::string placement) {
    auto* component = stage::make<RewardedVideoAdComponent>();
    component->initWithParams("rewarded_video_ad_component_", std::move(placement));
    return component;
}

void RewardedVideoAdComponent::showAd() {
    breadcrumb();
    // callback_ is read when the answer comes, not now, so a callback set in the meantime is the
    // one that runs.
    begin({.placement = placement_,
           .format = "rewarded",
           .show = &AdsInterface::showRewardedVideoAd,
           .trackCompletion = [] { TrackHelper::getInstance()->trackConversionWatchAd(); },
           .alive = lifetime_.watch(),
           .report = [this](bool completed) { tell(callback_, completed); }});
}

// The placement is kept, so later calls without one use it too.
void RewardedVideoAdComponent::showAd(std::string placement) {
    placement_ = std::move(placement);
    showAd();
}

InterstitialAdComponent* InterstitialAdComponent::create(std::string placement) {
    auto* component = stage::make<InterstitialAdComponent>();
    component->initWithParams("interstitial_ad_component_", std::move(placement));
    return component;
}

void InterstitialAdComponent::showAd(Callback callback) {
    setCallback(std::move(callback));
    showAd();
}

// The same callback serves both outcomes, so it must not rely on the component or its screen being
// there.
void InterstitialAdComponent::showAd(std::string placement, Callback callback, Token alive) {
    breadcrumb();
    begin({.placement = std::move(placement),
           .format = "interstitial",
           .show = &AdsInterface::showInterstitialAd,
           .trackCompletion =
               [] { TrackHelper::getInstance()->trackConversion("conversion_show_interstitial"); },
           .alive = std::move(alive),
           .report = callback,
           .reportOrphaned = callback});
}

} // namespace dizazavaz
