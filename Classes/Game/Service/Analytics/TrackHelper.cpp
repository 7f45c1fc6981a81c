/*
 * Gives the game's events their names and keys, and passes them to the analytics service. Most
 * methods only pair their texts with keys and leave the rest to the local `send`, while
 * conversions skip the `Bundle` and go to the service by name alone. Two of the conversions also
 * keep a count in the settings store, which decides whether a further conversion is sent. The
 * service is looked up at each call, so it has to be registered before the first event.
 */
#include "Classes/Game/Service/Analytics/TrackHelper.hpp"

#include "Classes/Game/Service/Analytics/AnalyticsInterface.hpp"
#include "Classes/Game/Service/ServiceUtils.hpp"
#include "platform/stage/base/Log.hpp"
#include "platform/stage/storage/SettingsStore.hpp"

#include <algorithm>
#include <optional>

namespace dizazavaz {
namespace {

using enum Bundle::Key;

// The action goes in first because a lookup takes the first entry of a key, so `data` cannot
// override the name. Without a `value` the event carries a plain 0, which back ends treat as a
// real number.
void send(const std::string& name, const Bundle::Data& data, double value = 0) {
    Bundle event;
    event.setValue(value).setData(Action, name);
    for (const auto& [key, text] : data) {
        event.setData(key, text);
    }
    ServiceUtils::getAnalytics()->trackEvent(event);
}

/// Counts one more under `key`, and gives the count before if that is a milestone.
std::optional<int> countToMilestone(const char* key, std::initializer_list<int> milestones) {
    auto& store = stage::SettingsStore::current();
    const int before = store.increment(key);
    // Written out at once, so that the count does not depend on a later save.
    store.flush();
    // The count serves as a membership test. With milestones 1, 3 and 10, a count before of 3 is
    // returned on the fourth call, and a count before of 2 gives nothing.
    return std::ranges::count(milestones, before) != 0 ? std::optional(before) : std::nullopt;
}

} // namespace

void TrackHelper::trackEventClick(Text category, Text label) {
    send("track_click", {{Category, category}, {Label, label}});
}

void TrackHelper::trackAd(Text category, Text adFormat, Text adResult) {
    // Marks the event as having no number, where the default would report 0.
    send("track_ad", {{Category, category}, {AdFormat, adFormat}, {AdResult, adResult}}, Bundle::NoValue);
}

void TrackHelper::trackEventSoftCurrency(Text category, Text result, Text sinkType, Text sourceType,
                                         std::int64_t amount) {
    // The amount becomes a double, which is exact for whole numbers up to 2 to the power of 53.
    send("track_soft_currency",
         {{Category, category}, {Result, result}, {SinkType, sinkType}, {SourceType, sourceType}},
         static_cast<double>(amount));
}

void TrackHelper::trackEventIAP(Text category, Text result, Text sinkType, Text sourceType, Text purchaseName,
                                int amount) {
    send("track_iap",
         {{Category, category},
          {Result, result},
          {SinkType, sinkType},
          {SourceType, sourceType},
          {PurchaseName, purchaseName}},
         amount);
}

void TrackHelper::trackEventItem(Text category, Text result, Text sinkType, Text sourceType, Text itemName,
                                 int amount) {
    send("track_item",
         {{Category, category},
          {Result, result},
          {SinkType, sinkType},
          {SourceType, sourceType},
          {ItemName, itemName}},
         amount);
}

void TrackHelper::trackEventPlay(Text category, Text result, Text gameNumber, Text matchNumber,
                                 Text gameResult) {
    send("track_play", {{Category, category},
                        {Result, result},
                        {GameNumber, gameNumber},
                        {MatchNumber, matchNumber},
                        {GameResult, gameResult}});
}

// Has no event name of its own: a bet arrives as "track_select", and only its texts can tell it
// from another selection.
void TrackHelper::trackEventBet(Text category, Text itemName, Text gameNumber, Text matchNumber) {
    trackEventSelect(category, itemName, gameNumber, matchNumber);
}

void TrackHelper::trackEventSelect(Text category, Text itemName, Text gameNumber, Text matchNumber) {
    send("track_select",
         {{Category, category}, {ItemName, itemName}, {GameNumber, gameNumber}, {MatchNumber, matchNumber}});
}

void TrackHelper::trackEventReward(Text category, Text result, Text rewardName, int amount) {
    send("track_reward", {{Category, category}, {Result, result}, {RewardName, rewardName}}, amount);
}

void TrackHelper::trackEventOpen(Text category) {
    send("track_open", {{Category, category}});
}

// Here the caller picks the event's name, so a new spelling makes a new event.
void TrackHelper::trackEvent(Text name, Text result, Text category) {
    send(name, {{Result, result}, {Category, category}});
}

void TrackHelper::trackConversion(Text name) {
    ServiceUtils::getAnalytics()->trackConversion(name);
}

void TrackHelper::trackConversionWatchAd() {
    // The shop's conversion, on purpose: dashboards count a watched video as a visit.
    trackConversion("conversion_visit_iap_shop_dialog");
    // This comes on top of the conversion above. The sixth video finds 5 and also sends
    // "conversion_watch_ad_5_times"; the seventh finds 6 and sends nothing more.
    if (const auto milestone = countToMilestone("CONVERSION_WATCH_AD_TIME", {1, 2, 5, 10, 20})) {
        trackConversion(stage::format("conversion_watch_ad_%d_times", *milestone));
    }
}

void TrackHelper::trackConversionPurchase() {
    // The second purchase sends "conversion_1_purchase", the fourth "conversion_3_purchase" and
    // the eleventh "conversion_10_purchase"; the others send nothing.
    if (const auto milestone = countToMilestone("CONVERSION_PURCHASE_TIME", {1, 3, 10})) {
        trackConversion(stage::format("conversion_%d_purchase", *milestone));
    }
}

std::string common::watchAdTrackingStringCovert(qo::ads::AdResult result) {
    using enum qo::ads::AdResult;
    switch (result) {
    case Canceled: return "ad_cancel";
    case Completed: return "ad_done";
    case NotInitialized: return "ad_not_initialized";
    case NoInternet: return "ad_no_internet";
    case NotLoaded: return "ad_not_loaded";
    // Also takes in any result that is added to the enum later.
    default: return "ad_error";
    }
}

} // namespace dizazavaz
