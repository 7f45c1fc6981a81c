#pragma once

#include <cstdint>

namespace qo::ads {

/// The first two are banners; the next four fill the screen.
enum class AdFormat : std::int32_t {
    Banner,
    Rectangle,
    AppOpen,
    Interstitial,
    RewardedInterstitial,
    Rewarded,
    Null
};

} // namespace qo::ads
