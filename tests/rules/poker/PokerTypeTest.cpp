/*
 * Checks which poker type a set of cards gets and which of its cards make up that type.
 * getPokerType() is counted over the whole deck, tried on chosen sets and compared with a
 * reference on random ones; the detectors and findHighCard() are then called directly. Several
 * tests fill the output beforehand, so that a call that leaves it alone is noticed.
 */
#include "rules/poker/PokerType.hpp"

#include "tests/support/rules/Deals.hpp"
#include "tests/support/rules/ReferenceRules.hpp"

#include <gmock/gmock.h>

namespace {

using namespace engine::core;
using namespace engine::poker;
using enum PokerType;

TEST(PokerType, CountsOverTheWholeDeckAreTheKnownOnes) {
    std::array<int, 9> counts{};
    for (const CardCollection hand : support::allHands()) {
        CardCollection best;
        const PokerType type = getPokerType(hand, best);
        // The types are numbered from 1 to 9, and at() throws for a value outside them.
        ++counts.at(static_cast<int>(type) - 1);
        ASSERT_EQ(best, support::reference::classify(hand).best) << testing::PrintToString(hand);
        ASSERT_EQ(isHighCard(hand), type == HighCard) << testing::PrintToString(hand);
    }
    // The counts add up to 169,911, the ways to choose five of 31 cards. Only seven ranks have all
    // four suits, each with 27 possible fifth cards, which gives 189. The twelve straight flushes
    // are four runs in three suits, as each run in hearts would need the missing ten.
    EXPECT_THAT(counts, testing::ElementsAre(45'135, 90'720, 20'412, 9'072, 3'060, 177, 1'134, 189, 12));
}

TEST(PokerType, NamesTheCardsThatCount) {
    // An ace does not stand below the seven in a straight. Sixes are ignored, so the row with two
    // of them is neither a pair nor a straight. Of two possible straights the last row gets the
    // lower one, with the lower of its sevens.
    const std::tuple<CardCollection, PokerType, CardCollection> cases[] = {
        {"Ah Ks"_cards, HighCard, "Ah"_cards},
        {"Ah Ac"_cards, Pair, "Ah Ac"_cards},
        {"8s 8d Kc Kh 7c"_cards, TwoPairs, "8s 8d Kc Kh"_cards},
        {"9s 9d 9h Ac"_cards, ThreeOfAKind, "9s 9d 9h"_cards},
        {"As 7d 8c 9c Tc"_cards, HighCard, "As"_cards},
        {"7h Jh Qh Kh As"_cards, HighCard, "As"_cards},
        {"6s 6c 7d 8c 9c Tc"_cards, HighCard, "Tc"_cards},
        {"7s 7h 8d 9c Tc Jc Qd"_cards, Straight, "7s 8d 9c Tc Jc"_cards},
    };
    for (const auto& [cards, type, expected] : cases) {
        CardCollection best = "2s"_cards;
        EXPECT_EQ(getPokerType(cards, best), type) << testing::PrintToString(cards);
        EXPECT_EQ(best, expected);
    }
}

TEST(PokerType, AgreesWithTheReferenceOnSetsOfAnySizeAndRank) {
    std::mt19937 chance(1);
    for (unsigned round = 0; round < 50'000; ++round) {
        // All 64 bits may be drawn, so the sets also hold cards below the seven and bits above the
        // aces.
        const CardCollection cards = support::drawCards(chance, CardCollection(~0ULL), 1 + round % 24);
        const auto expected = support::reference::classify(cards);
        CardCollection best;
        ASSERT_EQ(getPokerType(cards, best), expected.type) << testing::PrintToString(cards);
        ASSERT_EQ(best, expected.best) << testing::PrintToString(cards);
    }
}

TEST(PokerType, DetectorsTakeOtherCountsAndLeaveNothingWhenTheyFail) {
    const CardCollection cards = "7s 7d 7h 9s 9d Td Js Qs"_cards;
    CardCollection out;
    EXPECT_TRUE(checkSameRank(cards, out, 2));
    EXPECT_EQ(out, "7s 7d"_cards);
    EXPECT_TRUE(checkSameSuit(cards, out, 2));
    EXPECT_EQ(out, "9d Td"_cards);
    EXPECT_TRUE(checkStraight(cards, out, 3));
    EXPECT_EQ(out, "9s Td Js"_cards);

    for (const auto check : {checkSameRank, checkSameSuit, checkStraight}) {
        out = cards;
        // The set falls short of five each time: it has three sevens, four spades and a run from
        // nine to queen.
        EXPECT_FALSE(check(cards, out, 5));
        EXPECT_TRUE(out.isEmpty());
    }
    for (const auto check : {checkStraightFlush, checkFourOfAKind, checkFullHouse, checkTwoPairs}) {
        out = cards;
        EXPECT_FALSE(check("7s 7d 7h 9s"_cards, out));
        EXPECT_TRUE(out.isEmpty());
    }
}

TEST(PokerType, FindHighCardReportsSetsThatAreTooSmall) {
    CardCollection out = "2s"_cards;
    testing::internal::CaptureStdout();
    // Empty input leaves the output untouched, while a count that is too large yields all the
    // cards there are. Both cases print a message.
    findHighCard({}, out, 1);
    EXPECT_EQ(out, "2s"_cards);
    findHighCard("7s Kd"_cards, out, 3);
    EXPECT_EQ(out, "7s Kd"_cards);
    findHighCard("7s Kd Ks"_cards, out, 2);
    EXPECT_EQ(out, "Ks Kd"_cards);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "FindHighCard - input is empty.\nFindHighCard - out of input size.\n");
}

} // namespace
