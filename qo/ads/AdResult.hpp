#pragma once

#include <cstdint>

namespace qo::ads {

/// How one `show` ended.
enum class AdResult : std::int32_t {
    Failed = 0,
    Canceled = 1,       ///< A rewarded ad was closed before its reward was earned.
    Completed = 2,      ///< Shown and closed, with the reward earned if there was one.
    NotInitialized = 3, ///< The slot holds no ad.
    Capped = 5,         ///< Another ad is on screen, or the last one is too recent.
    NoInternet = 6,
    NotLoaded = 7,
};

} // namespace qo::ads
