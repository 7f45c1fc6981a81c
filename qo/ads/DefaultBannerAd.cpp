/*
 * Builds a banner on the shared base with no displayer and a 5 s pause between loads, leaves its
 * geometry to `helper_`, and adds a handler for clicks, which go on to the observers.
 */
#include "qo/ads/DefaultBannerAd.hpp"

namespace qo::ads {
namespace {

constexpr float SecondsBetweenLoads = 5;

} // namespace

DefaultBannerAd::DefaultBannerAd(std::string prefix, core::IMessageBridge& bridge,
                                 const core::ILogger& logger, Destroyer destroyer, std::string network,
                                 std::string adId, std::pair<std::int32_t, std::int32_t> size)
    : DefaultAd(std::move(prefix), bridge, logger, nullptr, std::move(destroyer), std::move(network),
                std::move(adId), SecondsBetweenLoads),
      helper_(bridge, tags_, size) {
    trace(__PRETTY_FUNCTION__);
    handlers_.add(tags_.onClicked(), [this](const std::string&) { onClicked(); });
}

void DefaultBannerAd::onClicked() {
    logger_.debug("%s: prefix = %s adId = %s", __PRETTY_FUNCTION__, prefix_.c_str(), adId_.c_str());
    notifyClicked();
}

void DefaultBannerAd::onDestroy() {
    trace(__PRETTY_FUNCTION__);
    // Called last: it removes the handlers, the click one included, and then runs the destroyer.
    DefaultAd::onDestroy();
}

} // namespace qo::ads
