#include "qo/ads/EventDrivenAd.hpp"

#include "qo/ads/NetworkBridge.hpp"
#include "qo/core/Text.hpp"

namespace qo::ads {

EventDrivenAd::EventDrivenAd(const core::ILogger& logger, std::shared_ptr<IAsyncHelper<AdResult>> displayer,
                             const core::PluginBridge& bridge, Traits traits)
    : logger_(logger),
      displayer_(std::move(displayer)),
      bridgeAlive_(bridge.watch()),
      traits_(std::move(traits)) {
    trace(__PRETTY_FUNCTION__);
}

void EventDrivenAd::onDestroy() {
    trace(__PRETTY_FUNCTION__);
    if (bridgeAlive_) {
        std::exchange(traits_.destroy, nullptr)();
    }
}

bool EventDrivenAd::isLoaded() const {
    return bridgeAlive_ && traits_.isLoaded();
}

core::Task<bool> EventDrivenAd::load() {
    trace(__PRETTY_FUNCTION__, loadingText());
    if (!bridgeAlive_) {
        co_return false;
    }
    if (traits_.loading == Loading::Answered) {
        co_return co_await loader_.process(traits_.load);
    }
    traits_.load();
    co_return isLoaded();
}

core::Task<AdResult> EventDrivenAd::show() {
    trace(__PRETTY_FUNCTION__, displayingText());
    if (!bridgeAlive_) {
        co_return AdResult::Failed;
    }
    co_return co_await displayer_->process(traits_.show);
}

void EventDrivenAd::onLoaded() {
    trace(__PRETTY_FUNCTION__, loadingText());
    const auto alive = watch();
    if (isLoading()) {
        endLoad(true, 0, "");
    } else if (traits_.loading == Loading::Answered) {
        logger_.error("%s: this ad is expected to be loading", __PRETTY_FUNCTION__);
    }
    if (alive) {
        notifyLoaded();
    }
}

void EventDrivenAd::onFailedToLoad(std::int32_t code, const std::string& message) {
    trace(__PRETTY_FUNCTION__, loadingText() + " message = " + message);
    if (isLoading()) {
        endLoad(false, code, message);
    } else if (!traits_.expectsStrayFailures) {
        logger_.error("%s: this ad is expected to be loading", __PRETTY_FUNCTION__);
    }
}

void EventDrivenAd::onFailedToShow(const std::string& message) {
    trace(__PRETTY_FUNCTION__, displayingText() + " message = " + message);
    endShow(__PRETTY_FUNCTION__, AdResult::Failed);
}

void EventDrivenAd::onClicked() {
    trace(__PRETTY_FUNCTION__);
    notifyClicked();
}

void EventDrivenAd::onClosed(bool rewarded) {
    trace(__PRETTY_FUNCTION__,
          displayingText() + (traits_.offersReward ? " rewarded = " + core::toString(rewarded) : ""));
    endShow(__PRETTY_FUNCTION__, resultOfClose(rewarded || !traits_.offersReward));
}

void EventDrivenAd::endLoad(bool loaded, std::int32_t code, const std::string& message) {
    if (traits_.network) {
        finishLoad(loader_, {*traits_.network, loaded, code, message});
    } else {
        loader_.resolve(loaded);
    }
}

void EventDrivenAd::endShow(const char* signature, AdResult result) {
    if (displayer_->isProcessing()) {
        displayer_->resolve(result);
    } else {
        logger_.error("%s: this ad is expected to be displaying", signature);
    }
}

void EventDrivenAd::trace(const char* signature, const std::string& details) const {
    const std::string text = (traits_.adId ? " adId = " + *traits_.adId : "") + details;
    logger_.debug("%s%s%s", signature, text.empty() ? "" : ":", text.c_str());
}

std::string EventDrivenAd::loadingText() const {
    return traits_.loading == Loading::Answered ? " loading = " + core::toString(isLoading()) : "";
}

std::string EventDrivenAd::displayingText() const {
    return " displaying = " + core::toString(displayer_->isProcessing());
}

} // namespace qo::ads
