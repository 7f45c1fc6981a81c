/*
 * Checks what the strategies build on: the list of hands that a partial hand may become, the
 * verdict between two such lists, and whether cards can still grow into a straight or a flush.
 * Examples fix the special rules, and random input with fixed seeds is compared with the
 * reference.
 */
#include "rules/poker/Statistics.hpp"

#include "tests/support/rules/Deals.hpp"
#include "tests/support/rules/ReferenceRules.hpp"

#include <gmock/gmock.h>

namespace {

using namespace engine::core;
using namespace engine::poker;
using enum Comparison;
using support::reference::Hands;

Hands complete(CardCollection pool, CardCollection hand) {
    Hands out;
    spStatisticalCards(out, pool, hand);
    return out;
}

TEST(Statistics, ListsACompletionOnceForEachWayToIt) {
    // The 9d and the As each make a pair. The Qs would leave a high card and yields no entry, and
    // the 7s is already in the hand. Order and repeats count here.
    EXPECT_THAT(complete("7s 9d Qs As"_cards, "7s 9c Jd Ah"_cards),
                testing::ElementsAre("7s 9c 9d Jd Ah"_cards, "7s 9c Jd As Ah"_cards, "7s 9c 9d Jd Ah"_cards,
                                     "7s 9c Jd As Ah"_cards));
}

TEST(Statistics, CompletionsAgreeWithTheReferenceForHandsOfAnySize) {
    std::mt19937 chance(3);
    for (unsigned round = 0; round < 1'400; ++round) {
        // The pool may be empty, may share cards with the hand, and the hand may hold from none to
        // six cards.
        const CardCollection pool = support::drawCards(chance, Deck, chance() % 12);
        const CardCollection hand = support::drawCards(chance, Deck, round % 7);
        ASSERT_EQ(complete(pool, hand), support::reference::completions(pool, hand));
    }
}

TEST(Statistics, ATieCountsAgainstTheHypothesis) {
    const CardCollection aces = "As Ac 7s 8s 9d"_cards;
    const CardCollection kings = "Ks Kc 7s 8s 9d"_cards;
    EXPECT_EQ(spHypothesisCmp({aces}, {kings}), LeftWins);
    EXPECT_EQ(spHypothesisCmp({aces}, {aces}), RightWins);
    // The tie counts for the right side and the win over the kings for the left, so the lists are
    // level.
    EXPECT_EQ(spHypothesisCmp({aces}, {aces, kings}), Equal);
    EXPECT_EQ(spHypothesisCmp({aces}, {}), Equal);
    EXPECT_EQ(spHypothesisCmp({}, {aces}), Equal);
}

// In short lists a single miscounted pair changes the answer.
TEST(Statistics, TheHypothesisAgreesWithTheReferenceOnShortLists) {
    std::mt19937 chance(4);
    for (unsigned round = 0; round < 10'000; ++round) {
        const CardCollection few = support::drawCards(chance, Deck, 7);
        const auto drawList = [&] {
            Hands hands(chance() % 8);
            for (CardCollection& hand : hands) {
                hand = support::drawCards(chance, few, round % 4 == 0 ? 2 + chance() % 4 : 5);
            }
            return hands;
        };
        // Both lists use the same generator, so they are drawn in separate statements; as
        // arguments of one call their order would not be fixed.
        const Hands a = drawList();
        const Hands b = drawList();
        ASSERT_EQ(spHypothesisCmp(a, b), support::reference::hypothesis(a, b)) << round;
    }
}

TEST(Statistics, AShapeNeedsTwoCardsThatFitTogether) {
    // Seven to jack spans five ranks and fits a straight, while seven to queen spans six. In the
    // last row the Ad alone spoils both shapes.
    const std::tuple<CardCollection, bool, bool> cardsStraightFlush[] = {
        {"7s Jd"_cards, true, false}, {"7s Qs"_cards, false, true},   {"8s 8d"_cards, false, false},
        {"8s"_cards, false, false},   {"8c 9c Tc"_cards, true, true}, {"8c 9c Ad"_cards, false, false},
    };
    for (const auto& [cards, straight, flush] : cardsStraightFlush) {
        EXPECT_EQ(mayHaveStraight(cards), straight) << testing::PrintToString(cards);
        EXPECT_EQ(mayHaveFlush(cards), flush) << testing::PrintToString(cards);
    }
}

} // namespace
