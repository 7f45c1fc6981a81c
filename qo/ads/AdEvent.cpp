/*
 * Reads ad events from JSON. The three readers share one routine for parsing, the ad's id and the
 * logging of errors, and each adds only the field of its own.
 */
#include "qo/ads/AdEvent.hpp"

#include <nlohmann/json.hpp>

namespace qo::ads {
namespace {

using nlohmann::json;

AdEvent readWith(const std::string& text, const core::ILogger& logger,
                 void (*readRest)(const json& object, AdEvent& event)) {
    AdEvent event;
    try {
        const json object = json::parse(text);
        // Stored before the rest is read, so it survives a later error: {"ad_id":"a"} given to
        // `readFailure` logs an error, yet yields the id "a" without a message.
        event.adId = object.at("ad_id").get<std::string>();
        readRest(object, event);
    } catch (const json::exception& error) {
        logger.error("%s: unreadable event: %s", __PRETTY_FUNCTION__, error.what());
    }
    return event;
}

} // namespace

AdEvent AdEvent::read(const std::string& text, const core::ILogger& logger) {
    return readWith(text, logger, [](const json&, AdEvent&) {});
}

AdEvent AdEvent::readFailure(const std::string& text, const core::ILogger& logger) {
    return readWith(text, logger, [](const json& object, AdEvent& event) {
        event.message = object.at("message").get<std::string>();
    });
}

AdEvent AdEvent::readClose(const std::string& text, const core::ILogger& logger) {
    return readWith(text, logger, [](const json& object, AdEvent& event) {
        event.rewarded = object.at("rewarded").get<bool>();
    });
}

} // namespace qo::ads
