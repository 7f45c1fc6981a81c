/*
 * Lets one load or show through to the inner ad at a time, using the flags `loaded_`, `loading_`
 * and `displaying_`. Overlapping calls get an answer at once instead of waiting.
 */
#include "qo/ads/GuardedFullScreenAd.hpp"

namespace qo::ads {
namespace {

constexpr float FirstRetryDelay = 1;
constexpr float RetryMultiplier = 2;
constexpr float MaxRetryDelay = 64;

} // namespace

GuardedFullScreenAd::GuardedFullScreenAd(std::shared_ptr<IFullScreenAd> ad)
    : GuardedAd(std::move(ad)), retrier_(FirstRetryDelay, RetryMultiplier, MaxRetryDelay) {}

core::Task<bool> GuardedFullScreenAd::load() {
    if (loaded_ || displaying_ || loading_) {
        // `loaded_` is false throughout a load or a show, so an overlapping call gets false; an ad
        // that is ready gives true.
        co_return loaded_;
    }
    co_return co_await loadAndRemember();
}

core::Task<AdResult> GuardedFullScreenAd::show() {
    if (!loaded_ || loading_ || displaying_) {
        co_return AdResult::Failed;
    }
    // Cleared before the wait, so the load counts as used up even if the show fails.
    loaded_ = false;
    const auto whileDisplaying = raise(displaying_);
    co_return co_await ad_->show();
}

void GuardedFullScreenAd::onDestroy() {
    retrier_.stop();
    GuardedAd::onDestroy();
}

} // namespace qo::ads
