#include "qo/ads/AdStateMachine.hpp"

#include "qo/core/Text.hpp"

namespace qo::ads {

AdStateMachine::AdStateMachine(const core::ILogger& logger, std::shared_ptr<IAsyncHelper<AdResult>> displayer,
                               Traits traits)
    : logger_(logger),
      displayer_(std::move(displayer)),
      traits_(std::move(traits)),
      loadCapper_(traits_.secondsBetweenLoads) {}

bool AdStateMachine::isLoaded() const {
    return traits_.canRequest() && traits_.isLoaded();
}

core::Task<bool> AdStateMachine::load() {
    trace(__PRETTY_FUNCTION__, loadingText());
    if (!traits_.canRequest() || loadCapper_.isCapped()) {
        co_return false;
    }
    loadCapper_.cap();
    if (traits_.loading == Loading::Answered) {
        co_return co_await loader_.process(traits_.load);
    }
    traits_.load();
    co_return isLoaded();
}

core::Task<AdResult> AdStateMachine::showOnDisplayer() {
    trace(__PRETTY_FUNCTION__, displayingText());
    if (!traits_.canRequest()) {
        co_return AdResult::Failed;
    }
    co_return co_await displayer_->process(traits_.show);
}

void AdStateMachine::onLoaded() {
    trace(__PRETTY_FUNCTION__, loadingText());
    const auto alive = watch();
    if (isLoading()) {
        endLoad(true, 0, "");
    } else if (!traits_.expectsStrayLoads) {
        logger_.error("%s: this ad is expected to be loading", __PRETTY_FUNCTION__);
    }
    if (alive) {
        notifyLoaded();
    }
}

void AdStateMachine::onFailedToLoad(std::int32_t code, const std::string& message) {
    trace(__PRETTY_FUNCTION__, loadingText() + " message = " + message);
    if (isLoading()) {
        endLoad(false, code, message);
    } else if (!traits_.expectsStrayFailures) {
        logger_.error("%s: this ad is expected to be loading", __PRETTY_FUNCTION__);
    }
}

void AdStateMachine::onFailedToShow(const std::string& message) {
    endShow(__PRETTY_FUNCTION__, " message = " + message, AdResult::Failed);
}

void AdStateMachine::onClicked() {
    trace(__PRETTY_FUNCTION__);
    notifyClicked();
}

void AdStateMachine::endLoad(bool loaded, std::int32_t code, const std::string& message) {
    if (traits_.network) {
        finishLoad(loader_, {*traits_.network, loaded, code, message});
    } else {
        loader_.resolve(loaded);
    }
}

void AdStateMachine::endShow(const char* signature, const std::string& details, AdResult result) {
    trace(signature, displayingText() + details);
    if (displayer_->isProcessing()) {
        displayer_->resolve(result);
    } else {
        logger_.error("%s: this ad is expected to be displaying", signature);
    }
}

void AdStateMachine::trace(const char* signature, const std::string& details) const {
    const std::string text = traits_.name + details;
    logger_.debug("%s%s%s", signature, text.empty() ? "" : ":", text.c_str());
}

std::string AdStateMachine::loadingText() const {
    return traits_.loading == Loading::Answered ? " loading = " + core::toString(isLoading()) : "";
}

std::string AdStateMachine::displayingText() const {
    return " displaying = " + core::toString(displayer_->isProcessing());
}

} // namespace qo::ads
