/*
 * Turns each tracking call into one named event whose parameters are all texts, and passes it to
 * the plugin. Every path ends in `send`, the one place that asks whether the plugin has started.
 * Events sent before `initialize` has finished are not queued for later.
 */
#include "Classes/Game/Service/Analytics/FirebaseAnalytics.hpp"

#include "platform/stage/base/Log.hpp"
#include "qo/core/PluginManager.hpp"
#include "qo/core/Text.hpp"

namespace dizazavaz {
namespace {

using enum Bundle::Key;
using qo::firebase::analytics::Parameters;

/// The label has no parameter.
constexpr std::pair<const char*, Bundle::Key> ParameterKeys[] = {
    {"category", Category},     {"location", Location},    {"action", Action},         {"result", Result},
    {"gameno", GameNumber},     {"matchno", MatchNumber},  {"gameresult", GameResult}, {"sinktype", SinkType},
    {"sourcetype", SourceType}, {"iapname", PurchaseName}, {"rewardname", RewardName}, {"itemname", ItemName},
    {"ad_format", AdFormat},    {"ad_result", AdResult},
};

// Both limits stand for an event without a number, and are compared exactly; 0 is a real value and
// gives "0". The format keeps six significant digits, so 1234567 becomes "1.23457e+06".
std::string valueText(double value) {
    const bool isNone = value == Bundle::NoValue || value == std::numeric_limits<double>::max();
    return isNone ? "" : stage::format("%g", value);
}

} // namespace

qo::core::Task<bool> FirebaseAnalytics::initialize() {
    plugin_ = qo::core::PluginManager::createPlugin<qo::firebase::analytics::IBridge>();
    // Stays false while this waits, so events tracked in the meantime do not reach a plugin that
    // is still starting.
    initialized_ = co_await plugin_->initialize();
    co_return initialized_;
}

void FirebaseAnalytics::trackScreen(Text name) {
    send("screen", {{"name", name}});
}

void FirebaseAnalytics::trackEvent(Bundle event) {
    Parameters parameters{{"value", valueText(event.getValue())}};
    // Goes by the table and not by the event's own entries: an event with two texts still gets all
    // fourteen names besides the value. The action is used twice, as a parameter and as the
    // event's name.
    for (const auto& [name, key] : ParameterKeys) {
        parameters.emplace(name, event.getDataByKey(key));
    }
    send(event.getDataByKey(Action), parameters);
}

void FirebaseAnalytics::trackEcommerce(Text productId, Text productName, Text category, float price,
                                       bool success) {
    send("buy", {{"product_id", productId},
                 {"product_name", productName},
                 {"category", category},
                 {"price", valueText(price)},
                 {"success", qo::core::toString(success)}});
}

void FirebaseAnalytics::trackGameStart(Text type, Text difficulty) {
    send("game_start", {{"type", type}, {"difficulty", difficulty}});
}

void FirebaseAnalytics::trackGameEnd(Text type, Text difficulty, int rank) {
    send("game_end", {{"type", type}, {"difficulty", difficulty}, {"rank", std::to_string(rank)}});
}

void FirebaseAnalytics::trackConversion(Text name) {
    send(name, {});
}

void FirebaseAnalytics::send(Text name, const Parameters& parameters) {
    if (initialized_) {
        plugin_->logEvent(name, parameters);
    }
}

} // namespace dizazavaz
