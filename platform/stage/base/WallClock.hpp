#pragma once

#include <chrono>
#include <functional>

namespace stage {

/// The one place where the date and the time of day enter.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint now();

    /// Puts another clock in the system's place. An empty source undoes that.
    static void setSource(std::function<TimePoint()> source);
};

} // namespace stage
