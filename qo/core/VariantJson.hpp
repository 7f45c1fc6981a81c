/*
 * Turns a map of variants into a JSON object, converting each value as the type it currently
 * holds.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <unordered_map>
#include <variant>

namespace qo::core {

/// An object, also when `values` is empty.
template <class... Types>
nlohmann::json toJsonObject(const std::unordered_map<std::string, std::variant<Types...>>& values) {
    // A default-constructed json is null, so an empty map would otherwise give null instead of {}.
    auto object = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        object[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    return object;
}

} // namespace qo::core
