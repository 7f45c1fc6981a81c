#pragma once

#include "qo/core/ILogger.hpp"

#include <cstdint>
#include <string>

namespace qo::ads {

/// Why a load or a show failed, in the network's words.
struct AdError {
    std::int32_t code = 0;
    std::string message;

    /// Reads {"code": integer, "message": text}; a code that is not a 32-bit number makes it unreadable. A
    /// failure that cannot be read is a failure all the same, and somebody is waiting for it: it is logged,
    /// and becomes code 0 with the text as its message.
    static AdError read(const std::string& text, const core::ILogger& logger);
};

} // namespace qo::ads
