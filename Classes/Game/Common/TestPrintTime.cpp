/*
 * Measures and prints elapsed time from one start point that all callers share, so a second
 * measurement started meanwhile replaces the first.
 */
#include "Classes/Game/Common/TestPrintTime.hpp"

#include <cstdio>

namespace dizazavaz::common {

void testPrintTime::castStartTime() {
    start_ = std::chrono::steady_clock::now();
}

void testPrintTime::printTimeSpan(const std::string& name) {
    // The steady clock is not affected by changes to the system time.
    const std::chrono::duration<double> span = std::chrono::steady_clock::now() - start_;
    std::printf("Process \"%s\" time: %f seconds.\n", name.c_str(), span.count());
}

void testPrintTime::printTimeSpanAndRecast(const std::string& name) {
    printTimeSpan(name);
    castStartTime();
}

} // namespace dizazavaz::common
