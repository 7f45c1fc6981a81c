#pragma once

#include <chrono>
#include <string>

namespace dizazavaz::common {

/// A stopwatch for diagnostics, which prints to standard output.
class testPrintTime {
public:
    testPrintTime() = delete;

    static void castStartTime();
    static void printTimeSpan(const std::string& name);
    static void printTimeSpanAndRecast(const std::string& name);

private:
    static inline std::chrono::steady_clock::time_point start_;
};

} // namespace dizazavaz::common
