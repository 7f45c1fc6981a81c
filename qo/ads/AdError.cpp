/*
 * Turns the text of a failure into a code and a message, whatever the text holds.
 */
#include "qo/ads/AdError.hpp"

#include "qo/core/JsonNumber.hpp"

#include <nlohmann/json.hpp>

namespace qo::ads {

AdError AdError::read(const std::string& text, const core::ILogger& logger) {
    try {
        const auto json = nlohmann::json::parse(text);
        // A missing key or a message that is not text throws, and ends in the fallback below.
        return {core::readWholeNumber(json, "code"), json.at("message").get<std::string>()};
    } catch (const nlohmann::json::exception& error) {
        logger.error("%s: unreadable event: %s", __PRETTY_FUNCTION__, error.what());
        return {0, text};
    }
}

} // namespace qo::ads
