/*
 * Checks the ranges of the random helpers on scripted draws, the return to the system source, and
 * drawing from two threads.
 */
#include "tests/support/rules/RandomSources.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <future>
#include <set>

namespace {

using engine::core::Random;

TEST(Random, RangesIncludeBothEnds) {
    // Seven values lie in -3 to 3, so a draw of 7 wraps round to -3. The full int range has 2^32
    // values, which a 32-bit count cannot hold.
    const support::ScriptedRandom script({0, 6, 7, UINT32_MAX, 0, UINT32_MAX, UINT32_MAX});
    EXPECT_EQ(Random::integer(-3, 3), -3);
    EXPECT_EQ(Random::integer(-3, 3), 3);
    EXPECT_EQ(Random::integer(-3, 3), -3);
    EXPECT_EQ(Random::integer(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_EQ(Random::real(0.7F, 1.3F), 0.7F);
    EXPECT_EQ(Random::real(0.7F, 1.3F), 1.3F);
    EXPECT_EQ(Random::next48(), 0x7fff'ffffU);
}

TEST(Random, ReturnsToTheSystemWhenTheSourceIsGone) {
    {
        const support::ScopedRandom constant([] { return 4U; });
    }
    EXPECT_GT((std::set{Random::next(), Random::next(), Random::next(), Random::next()}).size(), 1U);

    Random::seed48(1);
    // The first value lrand48 gives after srand48(1).
    EXPECT_EQ(Random::next48(), 89'400'484U);
}

TEST(Random, LosesNoDrawBetweenThreads) {
    constexpr unsigned Draws = 20'000;
    // The counter has no lock of its own, so an unguarded draw could lose a step and miss 40'000.
    const support::ScopedRandom counting([count = 0U]() mutable { return count++; });
    const auto drawMany = [] {
        for (unsigned draw = 0; draw < Draws; ++draw) {
            Random::next();
        }
    };
    auto worker = std::async(std::launch::async, drawMany);
    drawMany();
    worker.get();
    EXPECT_EQ(Random::next(), 2 * Draws);
}

} // namespace
