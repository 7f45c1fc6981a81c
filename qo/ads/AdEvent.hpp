#pragma once

#include "qo/core/ILogger.hpp"

#include <optional>
#include <string>

namespace qo::ads {

/// An event of a network that names the ad in JSON. What cannot be read is logged and left empty, for the
/// bridge still has to end whatever was waiting for the event.
struct AdEvent {
    std::optional<std::string> adId;
    std::optional<std::string> message;
    std::optional<bool> rewarded;

    /// Reads {"ad_id": text}.
    static AdEvent read(const std::string& text, const core::ILogger& logger);

    /// Reads {"ad_id": text, "message": text}. There is no message without an id.
    static AdEvent readFailure(const std::string& text, const core::ILogger& logger);

    /// Reads {"ad_id": text, "rewarded": boolean}. There is no flag without an id.
    static AdEvent readClose(const std::string& text, const core::ILogger& logger);
};

} // namespace qo::ads
