#include "qo/core/JsonNumber.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace qo::core {
namespace {

using nlohmann::json;

// The reader's own numbers for these errors.
constexpr int TypeErrorId = 302;
constexpr int OutOfRangeId = 406;

} // namespace

std::int32_t readWholeNumber(const json& object, const std::string& key, NumberRange range) {
    const json& value = object.at(key);
    if (!value.is_number()) {
        throw json::type_error::create(TypeErrorId,
                                       "'" + key + "' is " + value.type_name() + ", not a number", &value);
    }
    // A double holds every 32-bit integer exactly, and one of 64 bits closely enough to be refused.
    const double whole = std::trunc(value.get<double>());
    using Limits = std::numeric_limits<std::int32_t>;
    if (!std::isfinite(whole) || whole < Limits::min() || whole > Limits::max()) {
        throw json::out_of_range::create(OutOfRangeId, "'" + key + "' does not fit in 32 bits", &value);
    }
    if (whole < range.least || whole > range.most) {
        throw json::out_of_range::create(OutOfRangeId,
                                         "'" + key + "' lies outside " + std::to_string(range.least) +
                                             " to " + std::to_string(range.most),
                                         &value);
    }
    return static_cast<std::int32_t>(whole);
}

} // namespace qo::core
