#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace stage {

/// The number that the whole of `text` spells in decimal, if it fits a `T`. The locale plays no role.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T number{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && stop == text.end() ? std::optional(number) : std::nullopt;
}

} // namespace stage
