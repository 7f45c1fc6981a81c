/*
 * Gives the time from a source shared by the whole process, or from the system clock while none is
 * set.
 */
#include "platform/stage/base/WallClock.hpp"

namespace stage {
namespace {

std::function<WallClock::TimePoint()> replacement;

} // namespace

WallClock::TimePoint WallClock::now() {
    return replacement ? replacement() : std::chrono::system_clock::now();
}

void WallClock::setSource(std::function<TimePoint()> source) {
    replacement = std::move(source);
}

} // namespace stage
