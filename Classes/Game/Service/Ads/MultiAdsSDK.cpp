/*
 * Serves full-screen ads through a manager built from the remote configuration, the asset's, or
 * one without ads. initialize() must have started before the other calls, which dereference
 * manager_ without a check. Each request for a full-screen ad runs as a coroutine of its own and
 * answers through its callback.
 */
#include "Classes/Game/Service/Ads/MultiAdsSDK.hpp"

#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Service/Analytics/TrackHelper.hpp"
#include "Classes/Game/Service/Config/ConfigInterface.hpp"
#include "Classes/Game/Service/Patience.hpp"
#include "Classes/Game/Service/ServiceUtils.hpp"
#include "platform/stage/base/Log.hpp"
#include "platform/stage/base/Scheduler.hpp"
#include "qo/core/Logger.hpp"
#include "qo/core/NoAwait.hpp"
#include "qo/services/DefaultAdsManager.hpp"

namespace dizazavaz {
namespace {

using qo::services::DefaultAdsManager;

// The last resort is built outside tryManager(), so this text must stay valid for the parser.
constexpr auto NoAds = R"({"networks": [], "ads": []})";

/// Null when the configuration is rejected. The parser's message is not told: it may quote the document, and
/// with it a network's key.
std::shared_ptr<DefaultAdsManager> tryManager(const std::string& configuration) {
    try {
        return std::make_shared<DefaultAdsManager>(configuration);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Posted, so that the tracking runs from the scheduler and not inside the ad's own notification.
void trackClickSoon() {
    stage::Scheduler::post([] { TrackHelper::getInstance()->trackConversion("conversion_clicked_ad"); });
}

/// An ad that throws has failed: whoever waits behind the dialog must hear of it.
qo::core::Task<> show(std::shared_ptr<qo::ads::IFullScreenAd> slot, AdsInterface::AdCallback callback) {
    // Stays the answer if show() throws before a result is assigned.
    auto result = qo::ads::AdResult::Failed;
    try {
        // The slot is taken by value, so the coroutine holds its own share of the ad for as long
        // as it is suspended here.
        result = co_await slot->show();
    } catch (const std::exception&) {
        qo::core::logDropped(std::current_exception());
    }
    // Outside the try block, so that an exception from the callback is not mistaken for a failed
    // ad.
    callback(result);
}

} // namespace

/// The remote value is most often the asset's own text, its default: each document is tried, and its damage
/// told, once.
std::shared_ptr<DefaultAdsManager> MultiAdsSDK::makeManager() const {
    const std::string remote = ServiceUtils::getRemoteConfig()->getString(AdConfigKey);
    if (remote != asset_.value_or("")) {
        if (auto manager = tryManager(remote)) {
            return manager;
        }
        qo::core::Logger::getSystemLogger().error("%s: %s is no valid ads configuration", __PRETTY_FUNCTION__,
                                                  AdConfigKey);
    }
    if (asset_) {
        if (auto manager = tryManager(*asset_)) {
            return manager;
        }
        stage::reportAsset(AdConfigAsset, "is no valid ads configuration");
    }
    return std::make_shared<DefaultAdsManager>(NoAds);
}

qo::core::Task<bool> MultiAdsSDK::initialize() {
    // Set before the first suspension, so that calls made while the networks are still starting
    // find a manager.
    manager_ = makeManager();
    manager_->getInterstitialAd()->addObserver({.onClicked = trackClickSoon});
    manager_->getRewardedAd()->addObserver({.onClicked = trackClickSoon});
    // The lambda holds its own share of the manager. The outcome of the wait is not looked at:
    // once it is over, the service reports success.
    co_await waitBriefly([manager = manager_] { return manager->initialize(); });
    co_return true;
}

void MultiAdsSDK::showBannerAd(stage::Vec2, stage::Vec2) {
    breadcrumb();
}

void MultiAdsSDK::showRectBannerAd(stage::Vec2, stage::Vec2) {
    breadcrumb();
}

void MultiAdsSDK::hideBannerAd() {
    breadcrumb();
    manager_->getBannerAd()->setVisible(false);
}

void MultiAdsSDK::hideRectBannerAd() {
    breadcrumb();
    manager_->getRectangleAd()->setVisible(false);
}

bool MultiAdsSDK::hasBannerAd() const {
    breadcrumb();
    return manager_->getBannerAd()->isLoaded();
}

bool MultiAdsSDK::hasRectBannerAd() const {
    breadcrumb();
    return manager_->getRectangleAd()->isLoaded();
}

void MultiAdsSDK::showInterstitialAd(AdCallback callback) {
    breadcrumb();
    // Returns without waiting for the ad. If the ad finishes without suspending, the callback has
    // already run by then, as the interface allows.
    qo::core::noAwait(show(manager_->getInterstitialAd(), std::move(callback)));
}

void MultiAdsSDK::showRewardedVideoAd(AdCallback callback) {
    breadcrumb();
    qo::core::noAwait(show(manager_->getRewardedAd(), std::move(callback)));
}

} // namespace dizazavaz
