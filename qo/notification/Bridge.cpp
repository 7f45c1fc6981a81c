/*
 * Turns requests for local notifications into named messages with a JSON body and sends them over
 * the plugin's channel.
 */
#include "qo/notification/Bridge.hpp"

#include "qo/core/Platform.hpp"

#include <nlohmann/json.hpp>

namespace qo::notification {

using nlohmann::json;

std::shared_ptr<IBridge> IBridge::create(core::IMessageBridge& bridge, core::ILogger& logger,
                                         const Destroyer& destroyer) {
    return std::make_shared<Bridge>(bridge, logger, destroyer);
}

Bridge::Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer)
    : PluginBridge(PluginName, bridge, logger, destroyer) {}

void Bridge::schedule(const NotificationBuilder& builder) {
    // All six keys are sent even when the builder left them unset, as empty texts or zeros; only
    // an empty title is replaced. dump() throws if a text is not valid UTF-8.
    const json request{
        {"body", builder.body_},
        {"delay", builder.delay_},
        {"interval", builder.interval_},
        {"tag", builder.tag_},
        {"ticker", builder.ticker_},
        {"title", builder.title_.empty() ? core::Platform::getApplicationName() : builder.title_}};
    channel_.call("Schedule", request.dump());
}

// Sets neither ticker nor title, so the application's name becomes the title.
void Bridge::schedule(const std::string& message, int tag, int delay, int interval) {
    schedule(NotificationBuilder().setBody(message).setTag(tag).setDelay(delay).setInterval(interval));
}

void Bridge::unschedule(int tag) {
    // The list of one pair becomes an object: tag 7 is sent as {"tag":7}.
    channel_.call("Unschedule", json{{"tag", tag}}.dump());
}

void Bridge::clearAll() {
    channel_.call("ClearAll");
}

} // namespace qo::notification
