#pragma once

#include "Classes/Game/Common/Singleton.hpp"
#include "qo/ads/AdResult.hpp"

#include <cstdint>
#include <string>

namespace dizazavaz {

/// The game's vocabulary of analytics events. A category says where something happened; an empty text leaves
/// its parameter unset.
class TrackHelper : public Singleton<TrackHelper> {
public:
    using Text = const std::string&;

    void trackEventClick(Text category, Text label);
    void trackAd(Text category, Text adFormat, Text adResult);
    void trackEventSoftCurrency(Text category, Text result, Text sinkType, Text sourceType,
                                std::int64_t amount);
    void trackEventIAP(Text category, Text result, Text sinkType, Text sourceType, Text purchaseName,
                       int amount);
    void trackEventItem(Text category, Text result, Text sinkType, Text sourceType, Text itemName,
                        int amount);
    void trackEventPlay(Text category, Text result, Text gameNumber, Text matchNumber, Text gameResult);
    void trackEventBet(Text category, Text itemName, Text gameNumber, Text matchNumber);
    void trackEventSelect(Text category, Text itemName, Text gameNumber, Text matchNumber);
    void trackEventReward(Text category, Text result, Text rewardName, int amount);
    void trackEventOpen(Text category);
    void trackEvent(Text name, Text result, Text category);

    void trackConversion(Text name);

    /// Each counts itself in the store. A milestone is reported by the count before: "1" on the second time.
    void trackConversionWatchAd();
    void trackConversionPurchase();

private:
    friend Singleton;

    TrackHelper() = default;
};

namespace common {

/// The text by which ad events carry a result.
std::string watchAdTrackingStringCovert(qo::ads::AdResult result);

} // namespace common
} // namespace dizazavaz
