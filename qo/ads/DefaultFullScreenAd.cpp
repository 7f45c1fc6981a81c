#include "qo/ads/DefaultFullScreenAd.hpp"

#include "qo/core/Text.hpp"

namespace qo::ads {
namespace {

constexpr float SecondsBetweenLoads = 30;

} // namespace

DefaultFullScreenAd::DefaultFullScreenAd(std::string prefix, core::IMessageBridge& bridge,
                                         const core::ILogger& logger,
                                         std::shared_ptr<IAsyncHelper<AdResult>> displayer,
                                         Destroyer destroyer, ResultParser resultParser, std::string network,
                                         std::string adId)
    : DefaultAd(std::move(prefix), bridge, logger, std::move(destroyer), std::move(network), std::move(adId),
                SecondsBetweenLoads),
      displayer_(std::move(displayer)),
      resultParser_(std::move(resultParser)) {
    handlers_.add(tags_.onFailedToShow(), [this](const std::string& text) {
        const auto [code, message] = AdError::read(text, logger_);
        onFailedToShow(code, message);
    });
    handlers_.add(tags_.onClicked(), [this](const std::string&) { onClicked(); });
    handlers_.add(tags_.onClosed(), [this](const std::string& text) { onClosed(readResult(text)); });
}

core::Task<AdResult> DefaultFullScreenAd::show() {
    trace(__PRETTY_FUNCTION__, displayingText());
    co_return co_await displayer_->process([this] { bridge_.call(tags_.show()); });
}

void DefaultFullScreenAd::onUnrequestedLoad(const char* signature) const {
    logger_.error("%s: this ad is expected to be loading", signature);
}

void DefaultFullScreenAd::onFailedToShow(std::int32_t /*code*/, const std::string& message) {
    trace(__PRETTY_FUNCTION__, displayingText() + " message = " + message);
    finishShow(__PRETTY_FUNCTION__, AdResult::Failed);
}

void DefaultFullScreenAd::onClicked() {
    trace(__PRETTY_FUNCTION__);
    notifyClicked();
}

void DefaultFullScreenAd::onClosed(AdResult result) {
    trace(__PRETTY_FUNCTION__, displayingText());
    finishShow(__PRETTY_FUNCTION__, result);
}

AdResult DefaultFullScreenAd::readResult(const std::string& text) const {
    try {
        return resultParser_(text);
    } catch (const std::exception& error) {
        logger_.error("%s: unreadable event: %s", __PRETTY_FUNCTION__, error.what());
        return AdResult::Failed;
    }
}

void DefaultFullScreenAd::finishShow(const char* signature, AdResult result) {
    if (displayer_->isProcessing()) {
        displayer_->resolve(result);
    } else {
        logger_.error("%s: this ad is expected to be displaying", signature);
    }
}

std::string DefaultFullScreenAd::displayingText() const {
    return " displaying = " + core::toString(displayer_->isProcessing());
}

} // namespace qo::ads
