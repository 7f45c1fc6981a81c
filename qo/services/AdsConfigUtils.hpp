#pragma once

#include "qo/ads/AdFormat.hpp"
#include "qo/ads/AdNetwork.hpp"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace qo::services::AdsConfigUtils {

/// Matches exactly. Any other text is the null network.
ads::AdNetwork parseNetwork(std::string_view text);

/// Matches exactly. Any other text is the null format.
ads::AdFormat parseFormat(std::string_view text);

/// An optional number of seconds, cut toward zero. One that is negative, does not fit or is no number
/// rejects the document.
std::int32_t readNumber(const nlohmann::json& entry, const std::string& key, std::int32_t fallback);

/// Throws the JSON reader's out-of-range error, so that a caller has one family of errors to catch.
[[noreturn]] void reject(const std::string& reason);

} // namespace qo::services::AdsConfigUtils
