#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace stage {

/// The number that the whole of `text` spells in decimal, if it fits a `T`. The locale plays no role.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace stage
