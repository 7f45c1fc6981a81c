#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <limits>
#include <string>

namespace qo::core {

/// The bounds of a whole number that is read from JSON.
struct NumberRange {
    std::int32_t least = std::numeric_limits<std::int32_t>::min();
    std::int32_t most = std::numeric_limits<std::int32_t>::max();
};

/// Reads `object[key]` as a whole number, cut toward zero, for every number that comes from the Java side or
/// from a document. Throws the JSON reader's errors, so that a caller has one family to catch: out of range
/// for a missing key and for a number that is not finite or lies outside `range`, and a type error for
/// anything that is not a number, a boolean included.
std::int32_t readWholeNumber(const nlohmann::json& object, const std::string& key, NumberRange range = {});

} // namespace qo::core
