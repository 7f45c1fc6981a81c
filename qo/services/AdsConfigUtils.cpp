/*
 * Translates the texts and numbers of the ads configuration, and raises its errors as those of the
 * JSON library.
 */
#include "qo/services/AdsConfigUtils.hpp"

#include "qo/core/JsonNumber.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace qo::services::AdsConfigUtils {
namespace {

// In the order of the enumerations, each of which ends with its null.
constexpr std::array NetworkTexts{"ad_mob",      "app_lovin", "facebook_ads",
                                  "iron_source", "unity_ads", "vungle"};
constexpr std::array FormatTexts{"banner",  "rect", "app_open", "interstitial", "rewarded_interstitial",
                                 "rewarded"};

// The index of the text is the value of the enumerator: "vungle" is at 5. A text that is not
// found, such as "admob", gives the count, 6, which is the null network.
template <class Enumeration, std::size_t Count>
Enumeration parse(const std::array<const char*, Count>& texts, std::string_view text) {
    // Stops the build when an enumerator is added without its text. It does not notice a changed
    // order.
    static_assert(static_cast<std::size_t>(Enumeration::Null) == Count);
    return static_cast<Enumeration>(std::find(texts.begin(), texts.end(), text) - texts.begin());
}

} // namespace

ads::AdNetwork parseNetwork(std::string_view text) {
    return parse<ads::AdNetwork>(NetworkTexts, text);
}

ads::AdFormat parseFormat(std::string_view text) {
    return parse<ads::AdFormat>(FormatTexts, text);
}

std::int32_t readNumber(const nlohmann::json& entry, const std::string& key, std::int32_t fallback) {
    // The fallback is for a missing key only; a key that holds null is present and is read.
    return entry.contains(key) ? core::readWholeNumber(entry, key) : fallback;
}

void reject(const std::string& reason) {
    constexpr int OverflowId = 406;
    throw nlohmann::json::out_of_range::create(OverflowId, reason, nullptr);
}

} // namespace qo::services::AdsConfigUtils
