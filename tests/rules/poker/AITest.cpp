/*
 * Runs the computer player in seat 1 against the user in seat 0 and checks its decision and the
 * statistics behind it. The table reaches the AI through the shared PokerCardsManager instance,
 * while decide() hands over the betting state and asks for an operation; getStatistics() then
 * shows what was worked out on the way.
 */
#include "rules/poker/AI.hpp"

#include "rules/poker/PokerCardsManager.hpp"
#include "rules/poker/Statistics.hpp"
#include "tests/support/rules/Deals.hpp"
#include "tests/support/rules/RandomSources.hpp"
#include "tests/support/rules/ReferenceRules.hpp"

#include <gmock/gmock.h>

#include <future>

namespace {

using namespace engine::core;
using namespace engine::poker;
namespace reference = support::reference;

class ComputerPlayer : public testing::Test {
protected:
    /// Seat 1 leads the user with a pair of aces in the first turn.
    ComputerPlayer() {
        PokerMetaData table;
        table.seats[0] = {.openCards = "7s Qd"_cards, .closeCards = "9c"_cards};
        table.seats[1] = {.openCards = "As Ac"_cards, .closeCards = "Kd"_cards};
        PokerCardsManager::getInstance()->setPokerMetaData(table);
    }

    // The instance is shared by the whole process, so a table left in it would reach the next
    // test.
    ~ComputerPlayer() override { PokerCardsManager::resetInstance(); }

    PokerAIOutput decide(unsigned level, unsigned turn = 1) {
        ai->setAiData(1, 0, level, 1, turn, 2, 10, 20, {});
        return ai->computerAndGetOperation();
    }

    AI::Owner ai{AI::createAI()};
};

TEST_F(ComputerPlayer, StatisticsAgreeWithTheReferenceOnDealtTables) {
    const support::SeededRandom seed(5);
    for (unsigned round = 0; round < 600; ++round) {
        SCOPED_TRACE(round);
        // The reference is slow in the first turn, and the more so the fewer seats there are.
        const unsigned turn = round < 24 ? 1 : 2 + round % 2;
        // Round 0 plays the first turn with two seats and rounds 1 to 23 with five. From round 24
        // on, turns 2 and 3 alternate with two to five seats.
        const unsigned seats = round == 0 ? 2 : turn == 1 ? 5 : 2 + Random::below(4);
        PokerCardsManager::getInstance()->setPokerMetaData(support::dealTable(seats, turn));
        decide((round + 1) % 3, turn);

        const PokerDataStatistical& stat = ai->getStatistics();
        const PokerDataStatistical expected = reference::withStatistics(stat);
        ASSERT_EQ(stat.residualCards, expected.residualCards);
        ASSERT_EQ(stat.hypothesis, expected.hypothesis);
        ASSERT_EQ(stat.certainty, expected.certainty);
        ASSERT_EQ(stat.certaintyOpen, expected.certaintyOpen);
        for (const unsigned seat : {0, 1}) {
            for (const bool openOnly : {false, true}) {
                ASSERT_EQ(mayHaveStraight(stat, seat, openOnly),
                          reference::canMakeStraight(stat, seat, openOnly));
                ASSERT_EQ(mayHaveFlush(stat, seat, openOnly), reference::canMakeFlush(stat, seat, openOnly));
            }
        }
    }
}

TEST_F(ComputerPlayer, DecidesByItsLevelOnAWorkerThreadInSilence) {
    // Each list is the strategy's own, put into the fixed order for its length. At level 0, {0, 1,
    // 5, 2, 3, 4, 6} is read at the positions 4, 2, 6, 1, 5, 3, 0, which gives {3, 5, 6, 1, 4, 2,
    // 0}.
    const PokerAIOutput byLevel[] = {
        {{3, 5, 6, 1, 4, 2, 0}, 2},
        {{2, 6, 3, 5, 0, 4, 6, 6, 1, 5, 5, 2}, 3},
        {{0, 5, 6}, 1},
    };
    testing::internal::CaptureStdout();
    for (unsigned level = 0; level < 3; ++level) {
        const support::ScriptedRandom script({0, 0, 1});
        // The script is set up on this thread and must steer draws on the worker. get() waits, so
        // the script outlives the decision.
        EXPECT_EQ(std::async(std::launch::async, [&] { return decide(level); }).get(), byLevel[level]);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(ai->getStatistics().residualCards, Deck - "7s Qd 9c As Ac"_cards);
}

// One AI serves all three calls: its thinking time is 0 at first, then stays at the 1 that level 2
// left.
TEST_F(ComputerPlayer, AtAnUnknownLevelOffersNothingAndKeepsItsThinkingTime) {
    EXPECT_EQ(decide(3), (PokerAIOutput{{}, 0}));
    decide(2);
    EXPECT_EQ(decide(3), (PokerAIOutput{{}, 1}));
}

TEST_F(ComputerPlayer, PrintsTheCardsOfBothSides) {
    decide(0);
    testing::internal::CaptureStdout();
    ai->print();
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::MatchesRegex("= My close cards: .*K♦ \n= My open cards: .*A♠ A♣ \n"
                                      "= Enemy close cards: .*9♣ \n= Enemy open cards: .*7♠ Q♦ \n={32}\n"));
}

} // namespace
