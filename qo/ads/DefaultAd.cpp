#include "qo/ads/DefaultAd.hpp"

#include "qo/core/Text.hpp"

namespace qo::ads {

DefaultAd::DefaultAd(std::string prefix, core::IMessageBridge& bridge, const core::ILogger& logger,
                     Destroyer destroyer, std::string network, std::string adId, float secondsBetweenLoads)
    : prefix_(std::move(prefix)),
      bridge_(bridge),
      logger_(logger),
      adId_(std::move(adId)),
      tags_(prefix_, adId_),
      handlers_(bridge),
      destroyer_(std::move(destroyer)),
      network_(std::move(network)),
      loadCapper_(secondsBetweenLoads) {
    trace(__PRETTY_FUNCTION__);
    handlers_.add(tags_.onLoaded(), [this](const std::string&) { onLoaded(); });
    handlers_.add(tags_.onFailedToLoad(), [this](const std::string& text) {
        const auto [code, message] = AdError::read(text, logger_);
        onFailedToLoad(code, message);
    });
}

void DefaultAd::onDestroy() {
    trace(__PRETTY_FUNCTION__);
    handlers_.clear();
    std::exchange(destroyer_, nullptr)();
}

bool DefaultAd::isLoaded() const {
    return core::toBool(bridge_.call(tags_.isLoaded()));
}

core::Task<bool> DefaultAd::load() {
    trace(__PRETTY_FUNCTION__, loadingText());
    if (loadCapper_.isCapped()) {
        co_return false;
    }
    loadCapper_.cap();
    co_return co_await loader_.process([this] { bridge_.call(tags_.load()); });
}

void DefaultAd::onLoaded() {
    trace(__PRETTY_FUNCTION__, loadingText());
    const auto alive = watch();
    if (loader_.isProcessing()) {
        finishLoad(loader_, {network_, true});
    } else {
        onUnrequestedLoad(__PRETTY_FUNCTION__);
    }
    if (alive) {
        notifyLoaded();
    }
}

void DefaultAd::onFailedToLoad(std::int32_t code, const std::string& message) {
    trace(__PRETTY_FUNCTION__, loadingText() + " message = " + message);
    if (loader_.isProcessing()) {
        finishLoad(loader_, {network_, false, code, message});
    } else {
        onUnrequestedLoad(__PRETTY_FUNCTION__);
    }
}

void DefaultAd::trace(const char* signature, const std::string& details) const {
    logger_.debug("%s: prefix = %s id = %s%s", signature, prefix_.c_str(), adId_.c_str(), details.c_str());
}

std::string DefaultAd::loadingText() const {
    return " loading = " + core::toString(loader_.isProcessing());
}

} // namespace qo::ads
