/*
 * Checks the three strategies with tables of decisions. A Spot describes a situation in brief,
 * statisticsOf() expands it into the record that a strategy reads, and expectDecisions() runs the
 * strategy with scripted draws. Besides the operations and the thinking time it compares the
 * number of draws, which tells apart paths that end in the same result. The strategies return
 * their lists in a fixed order; the last test covers the separate step that reorders them.
 */
#include "rules/poker/Strategies.hpp"

#include "tests/support/rules/RandomSources.hpp"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace engine::core;
using namespace engine::poker;
using Codes = std::vector<int>;

const Codes CheckOnly{0};
const Codes Fold{0, 7};
const Codes Follow{0, 1, 6};
const Codes AllIn{0, 5, 6};
const Codes EveryRaise{0, 1, 5, 2, 3, 4, 6};
// This serves as a history of the enemy and not as an expected decision.
const Codes Raising{6, 1, 2};

// Most rows fill the first fields by position, so their order must not change. The defaults give a
// complete table: a pair of kings against an enemy who shows no more than an ace.
struct Spot {
    /// C, Co and Hy, each as W(in), L(ose), N(either) or, for Hy, X (out of range).
    std::string_view outlook;
    unsigned enemyLevel = 1;
    unsigned circles = 3;
    /// In stakes.
    ChipType bet = 1;
    unsigned turn = 1;
    CardCollection open = "Ks Kd"_cards;
    CardCollection hidden = "7s"_cards;
    CardCollection enemyOpen = "7d Ac"_cards;
    CardCollection pool = Deck;
    Codes history = {};
};

struct Case {
    Spot spot;
    /// Every draw that the decision takes. 59 is the last value of each range of thinking times.
    std::vector<std::uint32_t> draws;
    Codes operations;
    // A draw counts by its remainder. Logic's list named hard goes with 3 to 6, four values: a
    // draw of 0 gives 3, and 59 leaves a remainder of 3 and gives 6.
    int thinkTime;
};

PokerDataStatistical statisticsOf(const Spot& spot) {
    const auto outlook = [&](int index) {
        // The position of the letter becomes the enumerator, so the letters must keep the order of
        // Comparison. X becomes 3, which is none of its values.
        return Comparison(std::string_view("WLNX").find(spot.outlook[index]));
    };
    // The bet is scaled by the stake of 10, so 30 becomes 300 chips. The pool loses the open cards
    // of both seats, but the hidden card stays in it.
    PokerDataStatistical stat{.playerId = 1,
                              .hypothesis = outlook(2),
                              .certainty = outlook(0),
                              .certaintyOpen = outlook(1),
                              .turn = spot.turn,
                              .countCircle = spot.circles,
                              .enemyLevel = AILevel{spot.enemyLevel},
                              .chipBet = 10,
                              .chipBetting = 10 * spot.bet,
                              .residualCards = spot.pool - spot.open - spot.enemyOpen,
                              .enemyHistory = spot.history};
    stat.metaData.seats[0].openCards = spot.enemyOpen;
    stat.metaData.seats[1] = {.openCards = spot.open, .closeCards = spot.hidden};
    return stat;
}

void expectDecisions(PokerAIOutput (*conclude)(const PokerDataStatistical&), const std::vector<Case>& cases) {
    for (int row = 0; const Case& expected : cases) {
        SCOPED_TRACE(testing::Message() << "row " << ++row << ", " << expected.spot.outlook);
        // Each row has its own script, so a wrong number of draws in one row cannot shift the
        // next.
        const support::ScriptedRandom script(expected.draws);
        const PokerAIOutput output = conclude(statisticsOf(expected.spot));
        EXPECT_EQ(output.operations, expected.operations);
        EXPECT_EQ(output.thinkTime, expected.thinkTime);
        // An empty list of draws thus states that the decision involves no chance at all.
        EXPECT_EQ(script.drawsTaken(), expected.draws.size());
    }
}

/// A high card in the second turn, with an open straight draw.
Spot lowCard(CardCollection hidden, ChipType bet, CardCollection pool = Deck) {
    // With Jd hidden the cards run from eight to jack, and a seven or a queen completes a
    // straight. With Ad hidden no single card does.
    return {
        .outlook = "WWW", .bet = bet, .turn = 2, .open = "8s 9d Tc"_cards, .hidden = hidden, .pool = pool};
}

Spot againstRaiser(CardCollection enemyOpen, Codes history = Raising, CardCollection pool = Deck) {
    return {
        .outlook = "WWN", .circles = 1, .enemyOpen = enemyOpen, .pool = pool, .history = std::move(history)};
}

TEST(Strategies, TheNewbieLooksOnlyAtWhoIsAhead) {
    // The other two letters contradict the first in each row, so a strategy that read them would
    // be noticed. Ahead, the first draw sets the thinking time, and further draws choose between
    // following and raising. Behind, the step lies at 10 stakes: a bet of 9 is followed, while at
    // 10 one more draw comes in and may lead to a fold.
    expectDecisions(concludeNewbie, {
                                        {{"WLL", 1, 1}, {0}, Follow, 2},
                                        {{"WLL", 1, 2}, {59, 1}, Follow, 3},
                                        {{"WLL", 1, 2}, {0, 0, 0}, Follow, 2},
                                        {{"WLL", 1, 2}, {0, 0, 1}, EveryRaise, 2},
                                        {{"WLL", 1, 3}, {0, 1}, EveryRaise, 2},
                                        {{"LWW", 1, 3, 9}, {0, 59}, Follow, 3},
                                        {{"NWW", 1, 3, 10}, {0, 0, 59}, Follow, 1},
                                        {{"LWW", 1, 3, 10}, {0, 1, 0}, Fold, 0},
                                    });
}

TEST(Strategies, LogicPressesALead) {
    // Lists are compared entry by entry, so repeats matter: this one holds code 5 three times,
    // while the soft one has neither 5 nor 3.
    const Codes hard{0, 1, 5, 5, 5, 2, 2, 3, 4, 6, 6, 6};
    const Codes soft{0, 1, 2, 2, 4, 4, 6, 6, 6, 6};
    // In the rows against a raiser the enemy's open cards make the difference. 8d 9h may become a
    // straight and 7d Ad a flush, and both take a second draw; 7d Ac fits neither shape and is
    // simply followed. The shorter histories also lead to a plain Follow, even against 8d 9h.
    expectDecisions(concludeLogic,
                    {
                        {{"WWW", 0, 2}, {59, 0, 1}, EveryRaise, 2},
                        {{"WWW", 1, 2}, {59}, hard, 6},
                        {{"WWW", 2, 1}, {59}, Follow, 3},
                        {{"WWL", 0, 3}, {59}, soft, 2},
                        {{"WWL", 1, 1}, {59}, Follow, 6},
                        {{"WWL", 2, 2}, {59}, soft, 4},
                        {{"WWN", 0, 3}, {59}, {0, 1, 1, 1, 1, 5, 5, 5, 5, 2, 2, 2, 2, 3, 3, 4, 4}, 6},
                        {{"WWN", 1, 3}, {59, 1}, EveryRaise, 6},
                        {{"WWN", 2, 2}, {59, 1}, Follow, 9},
                        {{"WWN", 0, 4}, {0}, {0, 5}, 2},
                        {againstRaiser("8d 9h"_cards), {59, 1}, {0, 6}, 9},
                        {againstRaiser("7d Ad"_cards, Raising, {}), {0, 3}, Fold, 5},
                        {againstRaiser("7d Ac"_cards), {0}, Follow, 5},
                        {againstRaiser("8d 9h"_cards, {6, 1}), {0}, Follow, 2},
                        {againstRaiser("8d 9h"_cards, {1, 6}), {0}, Follow, 2},
                        {againstRaiser("8d 9h"_cards, {1}), {0}, Follow, 2},
                        {{"WLW", 0, 1}, {59}, Follow, 5},
                        {{"WNW", 1, 2}, {59, 0, 1}, EveryRaise, 5},
                        {{"WLW", 2, 3}, {59, 1}, Follow, 5},
                        {{"WLL", 0}, {59}, Follow, 5},
                        {{"WLL", 1}, {59}, Follow, 7},
                        {{"WLL", 2}, {59}, Follow, 4},
                        {{"WLN", 0, 1}, {59}, Follow, 5},
                        {{"WLN", 1, 3}, {59, 0, 1}, EveryRaise, 6},
                        {{"WLN", 2, 4}, {59}, {0, 5}, 5},
                    });
}

TEST(Strategies, LogicFollowsFromBehindOnlyWhenCheapOrDrawing) {
    // The limit lies at 30 stakes: 29 is still followed. At 30, Ks As is followed because the
    // hidden 7s makes three spades, while Kd Ad does not match it. For a low card the draw must
    // also be possible: with only Jd and As in the pool no seven or queen can come, so even a bet
    // of 1 is folded.
    expectDecisions(concludeLogic, {
                                       {{"LWW", 1, 3, 29}, {}, Follow, 1},
                                       {{"LLW", 1, 3, 30}, {59}, Fold, 7},
                                       {{"NLL", 1, 3, 29}, {}, Follow, 1},
                                       {{"LLL", 1, 3, 30}, {59}, Fold, 7},
                                       {{"LLL", 1, 3, 30, 1, "Ks As"_cards}, {}, Follow, 1},
                                       {{"LLL", 1, 3, 30, 1, "Kd Ad"_cards}, {0}, Fold, 5},
                                       {{"LLN"}, {59}, Fold, 10},
                                       {lowCard("Jd"_cards, 29), {}, Follow, 2},
                                       {lowCard("Jd"_cards, 30), {}, Fold, 2},
                                       {lowCard("Jd"_cards, 1, "Jd As"_cards), {}, Fold, 2},
                                       {lowCard("Ad"_cards, 1), {}, Fold, 2},
                                   });
}

TEST(Strategies, EnterpriseRaisesHighAndBluffsOnItsOpenCards) {
    // The limit here is 50 stakes. Hidden Ad ruins the straight that 8s 9d Tc promise, yet the
    // strategy goes all in at a bet of 500, as long as the pool could complete the open cards;
    // with Ad, As and Kh it cannot, and the hand is folded. The pool matters for the enemy too: 8d
    // 9h is feared with a full deck, but not when only high cards are left. The last row folds a
    // high card in the last turn although all three letters say that it wins.
    expectDecisions(concludeEnterprise,
                    {
                        {{"WWW", 1, 2}, {}, AllIn, 1},
                        {{"WWL", 0, 1}, {}, Follow, 1},
                        {{"WLN", 2, 3}, {}, AllIn, 1},
                        {{"WWN", 2, 3}, {}, AllIn, 1},
                        {againstRaiser("8d 9h"_cards), {}, Fold, 2},
                        {againstRaiser("8d 9h"_cards, Raising, "As Ah Kh"_cards), {}, Follow, 1},
                        {againstRaiser("8d 9h"_cards, {6, 1}), {}, Follow, 1},
                        {{"WLW", 0, 1}, {59}, Follow, 3},
                        {{"WLW", 2, 2}, {0, 1}, EveryRaise, 1},
                        {{"WLL", 1}, {59}, Follow, 6},
                        {{"LLW", 1, 3, 49}, {}, {0, 2, 4, 6}, 1},
                        {{"LLW", 1, 3, 50}, {59}, Fold, 3},
                        {{"LLL", 1, 3, 49}, {}, Follow, 1},
                        {{"LLL", 1, 3, 50}, {0}, Fold, 1},
                        {{.outlook = "LLN", .history = Raising}, {59}, Fold, 7},
                        {{"LLN", 1, 2}, {}, AllIn, 1},
                        {lowCard("Jd"_cards, 49), {}, AllIn, 2},
                        {lowCard("Jd"_cards, 50), {}, Fold, 2},
                        {lowCard("Ad"_cards, 500), {}, AllIn, 2},
                        {lowCard("Ad"_cards, 1, "Ad As Kh"_cards), {}, Fold, 2},
                        {{"WWW", 1, 3, 1, 3, "7s 9d Kc"_cards, "Jd Ah"_cards}, {}, Fold, 2},
                    });
}

TEST(Strategies, DamagedInputsLeaveOnlyTheCheck) {
    for (const auto conclude : {concludeLogic, concludeEnterprise}) {
        for (const char* outlook : {"WWW", "WWL", "WWN", "WLW", "WLL", "WLN", "LLX"}) {
            // Enemy level 3 is outside the three levels, and X adds a hypothesis outside its
            // range. No draw is taken on the way to the check.
            expectDecisions(conclude, {{{outlook, 3}, {}, CheckOnly, 2}});
        }
    }
}

TEST(Strategies, ListsOfOneLengthAreAlwaysReorderedAlike) {
    // The lengths are those of lists used in these tests, from the two codes of a fold to the 17
    // entries of Logic's longest list. The entries are old positions: {0, 3, 2, 1} moves the last
    // entry to second place.
    const Codes permutations[] = {
        {},
        {0, 1},
        {0, 1, 2},
        {0, 3, 2, 1},
        {4, 2, 6, 1, 5, 3, 0},
        {6, 0, 3, 5, 7, 8, 4, 1, 2, 9},
        {6, 10, 7, 4, 0, 8, 9, 11, 1, 3, 2, 5},
        {14, 10, 0, 8, 5, 15, 9, 12, 7, 11, 1, 4, 13, 6, 3, 16, 2},
    };
    for (const Codes& expected : permutations) {
        Codes positions(expected.size());
        // Filled with its own positions, the list shows directly where each entry came from.
        std::iota(positions.begin(), positions.end(), 0);
        reorderOperations(positions);
        EXPECT_EQ(positions, expected);
    }
}

} // namespace
