/*
 * Draws random numbers from the system generators, or from a source put in their place. Draws,
 * seeding and a change of source share one mutex, so a source is never replaced while it is being
 * called.
 */
#include "rules/core/Random.hpp"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <utility>

namespace engine::core {
namespace {

struct Generator {
    std::mutex mutex;
    Random::Source source;
};

Generator& generator() {
    static Generator instance;
    return instance;
}

template <class SystemDraw>
std::uint32_t draw(SystemDraw systemDraw) {
    auto& [mutex, source] = generator();
    const std::lock_guard lock(mutex);
    return source ? source() : static_cast<std::uint32_t>(systemDraw());
}

} // namespace

std::uint32_t Random::next() {
    return draw(arc4random);
}

std::uint32_t Random::below(std::uint32_t count) {
    return next() % count;
}

int Random::integer(int lowest, int highest) {
    // Counted in 64 bits, since the full `int` range holds 2^32 numbers. When `highest` is below
    // `lowest` the count is not positive, and `lowest` comes back without a draw.
    const std::int64_t count = std::int64_t{highest} - lowest + 1;
    return count > 0 ? static_cast<int>(lowest + next() % count) : lowest;
}

float Random::real(float lowest, float highest) {
    // Dividing by the largest draw, not by 2^32, lets the fraction reach 1 and so the result reach
    // `highest`.
    const double fraction = static_cast<double>(next()) / std::numeric_limits<std::uint32_t>::max();
    return std::lerp(lowest, highest, static_cast<float>(fraction));
}

std::uint32_t Random::next48() {
    return draw(lrand48) & 0x7fff'ffff;
}

void Random::seed48(long seed) {
    const std::lock_guard lock(generator().mutex);
    srand48(seed);
}

void Random::setSource(Source source) {
    const std::lock_guard lock(generator().mutex);
    generator().source = std::move(source);
}

} // namespace engine::core
