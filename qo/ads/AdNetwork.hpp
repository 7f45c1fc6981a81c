/*
 * Numbers the ad networks from `AdMob` at 0 to `Null` at 6.
 */
#pragma once

#include <cstdint>

namespace qo::ads {

enum class AdNetwork : std::int32_t { AdMob, AppLovin, FacebookAds, IronSource, UnityAds, Vungle, Null };

} // namespace qo::ads
