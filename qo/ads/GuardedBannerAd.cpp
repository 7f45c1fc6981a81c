/*
 * Answers at once when loaded, and otherwise passes the load to the inner banner.
 */
#include "qo/ads/GuardedBannerAd.hpp"

namespace qo::ads {

core::Task<bool> GuardedBannerAd::load() {
    if (loaded_) {
        co_return true;
    }
    // During a load, further calls go straight to the inner ad; a second `raise` could clear
    // `loading_` too early.
    co_return co_await (loading_ ? ad_->load() : loadAndRemember());
}

} // namespace qo::ads
