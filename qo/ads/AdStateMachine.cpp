/*
 * Runs the loading and showing of one ad. A request starts the work through the functions in
 * `traits_` and may wait; the network's events then come in through `endLoad` and `endShow`, which
 * resolve what is waiting. Events that nobody waits for are logged as errors, unless the traits
 * expect them.
 */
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

core::Task<bool> AdStateMachine::requestLoad(Signature signature) {
    trace(signature, loadingText());
    if (!traits_.canRequest() || loadCapper_.isCapped()) {
        co_return false;
    }
    // Capped before the load starts, so a failed load uses up the interval as well.
    loadCapper_.cap();
    if (traits_.loading == Loading::Answered) {
        co_return co_await loader_.process(traits_.load);
    }
    traits_.load();
    // Without an answer to wait for, this tells only whether an ad is ready at this moment.
    co_return isLoaded();
}

core::Task<AdResult> AdStateMachine::requestShow(Signature signature) {
    trace(signature, displayingText());
    if (!traits_.canRequest()) {
        co_return AdResult::Failed;
    }
    co_return co_await displayer_->process(traits_.show);
}

void AdStateMachine::endLoad(Signature signature, bool loaded, std::int32_t code,
                             const std::string& message) {
    trace(signature, loadingText() + (loaded ? "" : " message = " + message));
    // Resolving may resume the waiting code, which may destroy this machine. `alive` is checked
    // before its members are touched again.
    const auto alive = watch();
    if (isLoading()) {
        resolveLoad(loaded, code, message);
    } else if (!(loaded ? traits_.expectsStrayLoads : traits_.expectsStrayFailures)) {
        logger_.error("%s: this ad is expected to be loading", signature);
    }
    if (loaded && alive) {
        notifyLoaded();
    }
}

void AdStateMachine::resolveLoad(bool loaded, std::int32_t code, const std::string& message) {
    // With a network name the full result, code and message included, is passed on. Without one
    // only the flag is.
    if (traits_.network) {
        finishLoad(loader_, {*traits_.network, loaded, code, message});
    } else {
        loader_.resolve(loaded);
    }
}

void AdStateMachine::endShow(Signature signature, const std::string& details, AdResult result) {
    trace(signature, displayingText() + details);
    if (displayer_->isProcessing()) {
        displayer_->resolve(result);
    } else {
        logger_.error("%s: this ad is expected to be displaying", signature);
    }
}

void AdStateMachine::reportClick(Signature signature) {
    trace(signature);
    notifyClicked();
}

void AdStateMachine::trace(Signature signature, const std::string& details) const {
    // With an empty name and no details the signature is logged alone; with the name "x" it is
    // followed by ":x".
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
