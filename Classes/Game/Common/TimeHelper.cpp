/*
 * Converts between instants and local time text, using one pattern for both directions so that
 * written text can be read back.
 */
#include "Classes/Game/Common/TimeHelper.hpp"

#include "platform/stage/base/WallClock.hpp"

#include <array>

namespace dizazavaz {
namespace {

constexpr const char* Pattern = "%Y/%m/%d %H:%M:%S";

} // namespace

std::time_t TimeHelper::getToday() {
    return std::chrono::system_clock::to_time_t(stage::WallClock::now());
}

std::string TimeHelper::getStringFromTime(std::time_t time) {
    std::tm local{};
    std::array<char, 32> text{};
    if (localtime_r(&time, &local) == nullptr) {
        return {};
    }
    // `strftime` returns the number of characters written, 19 for a four-digit year, which becomes
    // the string's length without the closing null.
    return {text.data(), std::strftime(text.data(), text.size(), Pattern, &local)};
}

std::time_t TimeHelper::getTimeFromString(const std::string& text) {
    std::tm local{};
    if (strptime(text.c_str(), Pattern, &local) == nullptr) {
        return -1;
    }
    local.tm_isdst = -1; // The text does not say whether it is summer time; the zone's rules do.
    return std::mktime(&local);
}

std::time_t TimeHelper::getTimeDifferent(std::time_t a, std::time_t b, TimeUnit unit) {
    // Division drops the remainder: 90 seconds in minutes give 1.
    return a > b ? (a - b) / static_cast<std::time_t>(unit) : 0;
}

} // namespace dizazavaz
