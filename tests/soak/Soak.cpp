// Lets the seeded player play for a long time, and reports its speed, its memory and what it has seen.
//
//     soak HANDS SEED
//
// The report goes to the standard error, since the game writes to the standard output.

#include "platform/stage/base/ParseNumber.hpp"
#include "tests/support/game/SeededPlayer.hpp"

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

namespace {

constexpr long WarmUpHands = 100;
constexpr double Megabyte = 1 << 20;

struct Memory {
    double heap;
    double resident;
};

/// Taken at a new menu, so that what happens to be on the screen does not count.
Memory measure(support::SeededPlayer& player) {
    player.close();
    player.open();
    malloc_trim(0);
    const auto heap = mallinfo2();
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return {static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte,
            static_cast<double>(pages * getpagesize()) / Megabyte};
}

std::string soak(support::SeededPlayer& player, long hands) {
    const auto began = std::chrono::steady_clock::now();
    const auto playTo = [&](long count) {
        while (player.hands() < count) {
            player.playRound();
        }
    };
    player.open();
    playTo(std::min(hands, WarmUpHands));
    const Memory early = measure(player);
    playTo(hands);
    const Memory late = measure(player);
    player.close();

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::string report = stage::format(
        "%ld hands, %.1f hours of play in %.0f s, %.0f times real speed\n"
        "  after the first %ld hands and at the end: heap %.1f and %.1f MB, resident %.0f and %.0f MB\n ",
        player.hands(), player.secondsPlayed() / 3600, seconds, player.secondsPlayed() / seconds, WarmUpHands,
        early.heap, late.heap, early.resident, late.resident);
    for (const auto& [what, count] : player.seen()) {
        report += stage::format(" %s %ld;", what.c_str(), count);
    }
    return report;
}

} // namespace

int main(int count, char** arguments) {
    const auto hands = count == 3 ? stage::parseNumber<long>(arguments[1]) : std::nullopt;
    const auto seed = count == 3 ? stage::parseNumber<std::uint32_t>(arguments[2]) : std::nullopt;
    if (!hands || !seed) {
        std::cerr << "Usage: soak HANDS SEED\n";
        return 2;
    }
    const std::string title = "Seed " + std::to_string(*seed) + ": ";
    {
        support::SeededPlayer player(*seed);
        try {
            std::cerr << title + soak(player, *hands) + '\n';
        } catch (const std::exception& fault) {
            std::cerr << title + "after " + std::to_string(player.hands()) + " hands: " + fault.what() +
                             '\n' + player.recentActs();
            return 1;
        }
    }
    // The Java host has its last word as it goes.
    return testing::Test::HasFailure() ? 1 : 0;
}
