/*
 * Adds the events of a show to the loads of the base class. A failed-to-show message ends the
 * shared show as failed, and a close message ends it with what `resultParser_` makes of the text.
 * A click is passed on and leaves the show running.
 */
#include "qo/ads/DefaultFullScreenAd.hpp"

namespace qo::ads {
namespace {

constexpr float SecondsBetweenLoads = 30;

} // namespace

DefaultFullScreenAd::DefaultFullScreenAd(std::string prefix, core::IMessageBridge& bridge,
                                         const core::ILogger& logger,
                                         std::shared_ptr<IAsyncHelper<AdResult>> displayer,
                                         Destroyer destroyer, ResultParser resultParser, std::string network,
                                         std::string adId)
    : DefaultAd(std::move(prefix), bridge, logger, std::move(displayer), std::move(destroyer),
                std::move(network), std::move(adId), SecondsBetweenLoads),
      resultParser_(std::move(resultParser)) {
    trace(__PRETTY_FUNCTION__);
    handlers_.add(tags_.onFailedToShow(),
                  [this](const std::string& text) { onFailedToShow(AdError::read(text, logger_).message); });
    handlers_.add(tags_.onClicked(), [this](const std::string&) { onClicked(); });
    // The text is read before `onClosed` is called, and `readResult` turns a parser's exception
    // into a result, so that the show still ends. Shows have no time limit, and their waiters
    // would otherwise stay suspended.
    handlers_.add(tags_.onClosed(), [this](const std::string& text) { onClosed(readResult(text)); });
}

void DefaultFullScreenAd::onDestroy() {
    trace(__PRETTY_FUNCTION__);
    DefaultAd::onDestroy();
}

AdResult DefaultFullScreenAd::readResult(const std::string& text) const {
    try {
        return resultParser_(text);
    } catch (const std::exception& error) {
        logger_.error("%s: unreadable event: %s", __PRETTY_FUNCTION__, error.what());
        return AdResult::Failed;
    }
}

} // namespace qo::ads
