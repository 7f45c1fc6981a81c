/*
 * Converts a loosely typed value to whatever type the caller asks for. `toBool` and `toInteger`
 * try their special cases first and then fall back on `toReal`, which parses text and gives zero
 * for lists, maps and nothing. Functions that return references hand out a shared constant empty
 * object where there is no match.
 */
#include "platform/stage/base/Value.hpp"

#include "platform/stage/base/ParseNumber.hpp"

#include <array>
#include <cmath>

namespace stage {
namespace {

template <class T, class Variant>
const T& heldOrEmpty(const Variant& data) {
    static const T empty;
    const T* const held = std::get_if<T>(&data);
    return held != nullptr ? *held : empty;
}

} // namespace

bool Value::toBool() const {
    // The text "1" is true by its number, while "yes" and "0.0" both come to zero and are false.
    return heldOrEmpty<std::string>(data_) == "true" || toReal() != 0;
}

std::int64_t Value::toInteger() const {
    if (const auto* integer = std::get_if<std::int64_t>(&data_)) {
        return *integer;
    }
    // Whole numbers in text are not sent through a double, which would turn 9007199254740993 into
    // 9007199254740992. The text "2.7" fails here and is cut to 2 below.
    if (const auto integer = parseNumber<std::int64_t>(heldOrEmpty<std::string>(data_))) {
        return *integer;
    }
    const double real = toReal();
    // Casting a real that does not fit is undefined, so those give zero, as do infinity and NaN,
    // which fail the comparison.
    return std::abs(real) < 0x1p63 ? static_cast<std::int64_t>(real) : 0;
}

double Value::toReal() const {
    return std::visit(
        []<class T>(const T& held) -> double {
            // This includes booleans, which give 1 or 0.
            if constexpr (std::is_arithmetic_v<T>) {
                return static_cast<double>(held);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return parseNumber<double>(held).value_or(0);
            } else {
                return 0;
            }
        },
        data_);
}

std::string Value::toText() const {
    if (const auto* flag = std::get_if<bool>(&data_)) {
        return *flag ? "true" : "false";
    }
    if (const auto* integer = std::get_if<std::int64_t>(&data_)) {
        return std::to_string(*integer);
    }
    if (const auto* real = std::get_if<double>(&data_)) {
        // The shortest form of a double takes at most 24 characters, so the buffer suffices.
        std::array<char, 32> digits{};
        return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), *real).ptr};
    }
    return heldOrEmpty<std::string>(data_);
}

const ValueList& Value::list() const {
    return heldOrEmpty<ValueList>(data_);
}

const ValueMap& Value::map() const {
    return heldOrEmpty<ValueMap>(data_);
}

bool Value::operator==(const Value&) const = default;

const Value& valueAt(const ValueMap& map, std::string_view key) {
    static const Value nothing;
    const auto found = map.find(key);
    return found != map.end() ? found->second : nothing;
}

} // namespace stage
