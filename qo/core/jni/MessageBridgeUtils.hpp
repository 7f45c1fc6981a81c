#pragma once

#include <string>

namespace qo::core::MessageBridgeUtils {

/// Delivers a message to the Java side, on the calling thread, and returns its reply.
std::string call(const std::string& tag, const std::string& message);

} // namespace qo::core::MessageBridgeUtils
