#pragma once

#include <ctime>
#include <string>

namespace dizazavaz {

/// Instants as seconds since the epoch, and as local time in the form "2024/02/29 23:59:00".
class TimeHelper {
public:
    /// Each value is the unit's length in seconds.
    enum class TimeUnit { Second = 1, Minute = 60, Hour = 60 * Minute, Day = 24 * Hour };

    TimeHelper() = delete;

    static std::time_t getToday();
    static std::string getStringFromTime(std::time_t time);

    /// -1 for a text of another form.
    static std::time_t getTimeFromString(const std::string& text);

    /// The whole units by which `a` is later than `b`; 0 if it is not.
    static std::time_t getTimeDifferent(std::time_t a, std::time_t b, TimeUnit unit);
};

} // namespace dizazavaz
