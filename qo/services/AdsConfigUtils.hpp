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

/// An optional number, cut toward zero. One that is no number or does not fit in 32 bits rejects the
/// document; a negative one is read as it stands, and those who wait for it wait no time.
std::int32_t readNumber(const nlohmann::json& entry, const std::string& key, std::int32_t fallback);

/// Throws the JSON reader's out-of-range error, so that a caller has one family of errors to catch.
[[noreturn]] void reject(const std::string& reason);

} // namespace qo::services::AdsConfigUtils
