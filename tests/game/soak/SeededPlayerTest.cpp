/*
 * Plays whole hands through a SeededPlayer and checks that a few short runs reach the expected
 * screens and events, that a start on bad replies still leads to a finished hand, and that a seed
 * repeats its run. Two of the tests share play(), which turns an exception into a test failure and
 * returns the tally of what was seen.
 */
#include "tests/support/game/SeededPlayer.hpp"

#include <gmock/gmock.h>

namespace support {
namespace {

Tally play(std::uint32_t seed, long hands) {
    SeededPlayer player(seed);
    try {
        player.open();
        while (player.hands() < hands) {
            player.playRound();
        }
    } catch (const std::exception& fault) {
        // The message names both arguments, as they are what a replay needs. The failure does not
        // leave the function, so the tally up to the fault is still returned.
        ADD_FAILURE() << fault.what() << "\nTo replay it: ./test soak " << hands << ' ' << seed << '\n'
                      << player.recentActs();
    }
    Tally seen = player.seen();
    // Comparing two tallies thus compares the time played too: 1.25 s is kept as 1250.
    seen["milliseconds"] = std::lround(player.secondsPlayed() * 1000);
    return seen;
}

TEST(SeededPlayer, FindsNoFaultInAShortStretchThatReachesEveryScreen) {
    Tally seen;
    for (const std::uint32_t seed : {1, 2, 3}) {
        // Only the presence of a key is checked below, so the counts need not add up over the
        // seeds.
        seen.merge(play(seed, 30));
    }
    for (const char* expected : {"hand",
                                 "showdown",
                                 "continued hand",
                                 "renewed seat",
                                 "video reward",
                                 "peek",
                                 "background",
                                 "quit",
                                 "kill",
                                 "days pass",
                                 "screen GameSceneTutorial",
                                 "screen DailyGift",
                                 "screen DailyTask",
                                 "screen Settings",
                                 "screen Shop",
                                 "screen Tutorial",
                                 "screen AppRateDialog",
                                 "screen WaitingDialog",
                                 "screen PopupConfirmExit",
                                 "tap btn_spin"}) {
        EXPECT_TRUE(seen.contains(expected)) << expected;
    }
}

// Chance seldom has a start fall into a time of bad replies.
TEST(SeededPlayer, GetsToPlayAfterAStartOnMalformedOrLateReplies) {
    for (const Answer& answer : {Answer::reply("{"), Answer::reply("[1, 2]"), Answer::reply("").late()}) {
        SeededPlayer player(5);
        for (const char* pattern : {"Platform_*", "Firebase*", "Play*", "AdMob*"}) {
            player.host.answer(pattern, answer);
        }
        // The inner parentheses make the comma expression a single macro argument.
        EXPECT_NO_THROW((player.open(), player.finishHand())) << *answer.text;
    }
}

TEST(SeededPlayer, PlaysTheSameGameFromTheSameSeed) {
    const Tally first = play(4, 5);
    EXPECT_EQ(play(4, 5), first);
}

} // namespace
} // namespace support
