/*
 * Checks the order of hands in three ways: by examples of single rules, against a reference on
 * random sets of one to five cards, and over all five-card hands of the deck. The last way also
 * ties the number from handStrength() to the verdict of compareHandNormal().
 */
#include "rules/poker/Comparison.hpp"

#include "tests/support/rules/Deals.hpp"
#include "tests/support/rules/ReferenceRules.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace engine::core;
using namespace engine::poker;
using enum Comparison;
using testing::PrintToString;

TEST(Comparison, FollowsTheHouseRules) {
    // Suits rise from spades over clubs and diamonds to hearts. In the sixth row all ranks match,
    // so Ad beats As, and the loser's better king is no longer looked at.
    const std::tuple<const char*, CardCollection, CardCollection> winnerAndLoser[] = {
        {"a flush beats a straight", "7h 9h Jh Qh Kh"_cards, "8s 9d Tc Jc Qc"_cards},
        {"a full house beats a flush", "7s 7c 7d 8s 8c"_cards, "7h 9h Jh Qh Kh"_cards},
        {"a pair's suits come before kickers", "8c 8h 7s 9s Ts"_cards, "8s 8d Qs Ks As"_cards},
        {"kickers part the same pair", "8c 8h Ks"_cards, "8c 8h Qh"_cards},
        {"all ranks come before any suit", "As Kd 9c"_cards, "Ah Kh 8h"_cards},
        {"the top card's suit parts equal ranks", "Ad Kc 9s 8s 7s"_cards, "As Kd 9c 8c 7c"_cards},
        {"a full house ranks by its three", "9s 9c 9d 7s 7c"_cards, "8s 8c 8d As Ac"_cards},
        {"only as many cards count as both have", "Ah 7s"_cards, "Ad"_cards},
        {"the extra card does not help", "Ah"_cards, "Ad Kh"_cards},
    };
    for (const auto& [rule, winner, loser] : winnerAndLoser) {
        EXPECT_EQ(compareHandNormal(winner, loser), LeftWins) << rule;
        EXPECT_EQ(compareHandNormal(loser, winner), RightWins) << rule;
        EXPECT_EQ(compareHandNormal(winner, winner), Equal) << rule;
    }
    // The fifth card beside four of a kind does not count, so an ace and a seven tie.
    EXPECT_EQ(compareHandNormal("9s 9c 9d 9h As"_cards, "9s 9c 9d 9h 7s"_cards), Equal);
    // The last argument decides whether suits part equal ranks.
    EXPECT_EQ(compareCard("Ks"_card, "Kh"_card, false), Equal);
    EXPECT_EQ(compareCard("Ks"_card, "Qh"_card, false), LeftWins);
    EXPECT_EQ(compareCard("Ks"_card, "Kh"_card, true), RightWins);
}

TEST(Comparison, AgreesWithTheReferenceOnSetsOfDifferentSizes) {
    std::mt19937 chance(2);
    for (unsigned round = 0; round < 100'000; ++round) {
        // Drawing both from a few cards makes close contests common.
        const CardCollection few = support::drawCards(chance, Deck, 8);
        // Both hands come from the same eight cards, so they may share some and differ in size.
        const CardCollection a = support::drawCards(chance, few, 1 + chance() % 5);
        const CardCollection b = support::drawCards(chance, few, 1 + chance() % 5);
        ASSERT_EQ(compareHandNormal(a, b), support::reference::compareHands(a, b))
            << PrintToString(a) << PrintToString(b);
    }
}

TEST(Comparison, StrengthOrdersEveryHandOfTheDeckAsTheRulesDo) {
    std::vector<std::pair<std::uint64_t, CardCollection>> ranked;
    for (const CardCollection hand : support::allHands()) {
        ranked.emplace_back(handStrength(hand), hand);
    }
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Comparing neighbours is enough, since the order carries over from one pair to the next.
    // Hands that tie, such as four nines with different fifth cards, must have the same strength.
    for (std::size_t index = 1; index < ranked.size(); ++index) {
        const auto& [strengthA, a] = ranked[index];
        const auto& [strengthB, b] = ranked[index - 1];
        const Comparison expected = support::reference::compareHands(a, b);
        ASSERT_EQ(compareValues(strengthA, strengthB), expected) << PrintToString(a) << PrintToString(b);
        ASSERT_EQ(compareHandNormal(a, b), expected) << PrintToString(a) << PrintToString(b);
    }
}

} // namespace
