/*
 * Ranks poker hands in two ways. `compareHandNormal` finds the type of both hands and the cards
 * that make it, and for equal types leaves the tie to the rule for that type. `handStrength` packs
 * the type and the deciding cards of one hand into a number, so that hands can be ordered without
 * looking at them in pairs. In both, ranks decide before suits.
 */
#include "rules/poker/Comparison.hpp"

#include "rules/poker/Ranks.hpp"

#include <algorithm>

namespace engine::poker {
namespace {

Comparison breakTie(Comparison first, Comparison second) {
    return first != Comparison::Equal ? first : second;
}

CardCollection threeOfAKindIn(CardCollection cards) {
    CardCollection three;
    checkSameRank(cards, three, 3);
    return three;
}

constexpr unsigned RankWidth = 4;
constexpr unsigned SuitWidth = 2;
constexpr unsigned OrderWidth = HandSize * (RankWidth + SuitWidth);

/// A number that orders sets of one size, up to a hand, as `compareCards` does.
std::uint64_t orderOf(CardCollection cards) {
    std::uint64_t ranks = 0;
    std::uint64_t suits = 0;
    unsigned place = 0;
    // Cards come lowest first, so the highest card lands in the highest place and weighs most. For
    // Ks Ah the ranks are 12 << 4 | 11 = 203 and the suits 3 << 2 | 0 = 12. Sets of different
    // sizes would not line up place by place.
    for (const Card card : cards) {
        ranks |= card.getRank() << place * RankWidth;
        suits |= card.getSuit() << place * SuitWidth;
        ++place;
    }
    // Ranks go above all the suits, so a suit matters just when every rank is equal.
    return ranks << HandSize * SuitWidth | suits;
}

} // namespace

Comparison compareCard(Card a, Card b, bool withSuit) {
    return withSuit ? compareValues(a, b) : compareValues(a.getRank(), b.getRank());
}

Comparison compareCards(CardCollection a, CardCollection b, bool /*ignored*/) {
    // The larger set is cut to its highest cards: five against three compares the top three. If
    // either set is empty, the result is `Equal`.
    const unsigned count = std::min(a.getSize(), b.getSize());
    a = a.highest(count);
    b = b.highest(count);
    // Higher ranks and suits lie in higher bits, so comparing words is comparing from the top card down.
    return breakTie(compareValues(countByRank(a), countByRank(b)), compareValues(a.getMask(), b.getMask()));
}

Comparison compareHighCard(CardCollection a, CardCollection b) {
    return compareCards(a, b);
}

Comparison comparePairs(CardCollection a, CardCollection b, CardCollection bestA, CardCollection bestB) {
    return breakTie(compareCards(bestA, bestB), compareCards(a, b));
}

Comparison compareTwoPairs(CardCollection a, CardCollection b, CardCollection bestA, CardCollection bestB) {
    return comparePairs(a, b, bestA, bestB);
}

Comparison compareThreeOfAKind(CardCollection a, CardCollection b, CardCollection bestA,
                               CardCollection bestB) {
    return comparePairs(a, b, bestA, bestB);
}

Comparison compareStraight(CardCollection bestA, CardCollection bestB) {
    return compareCards(bestA, bestB);
}

Comparison compareFlush(CardCollection bestA, CardCollection bestB) {
    return compareCards(bestA, bestB);
}

// The three decide before the pair. Comparing whole hands first would let 2-2-2-A-A beat 3-3-3-4-4
// on its aces.
Comparison compareFullHouse(CardCollection bestA, CardCollection bestB) {
    return breakTie(compareCards(threeOfAKindIn(bestA), threeOfAKindIn(bestB)), compareCards(bestA, bestB));
}

Comparison compareFourOfAKind(CardCollection bestA, CardCollection bestB) {
    // With the lowest card first, index 3 falls within the four whether a fifth card sorts below
    // or above them. Two hands from one deck cannot share that rank, so nothing more is compared.
    return compareCard(bestA[3], bestB[3], true);
}

Comparison compareStraightFlush(CardCollection bestA, CardCollection bestB) {
    // The `max` keeps an empty set from wrapping to a huge index; index 0 then gives the value
    // that is no card. The same index serves both sets, so they should be equally large.
    const unsigned top = std::max(bestA.getSize(), 1U) - 1;
    return compareCard(bestA[top], bestB[top], true);
}

Comparison compareHandPlush(PokerType type, CardCollection a, CardCollection b, CardCollection bestA,
                            CardCollection bestB) {
    switch (type) {
    case PokerType::HighCard: return compareHighCard(a, b);
    case PokerType::Pair: return comparePairs(a, b, bestA, bestB);
    case PokerType::TwoPairs: return compareTwoPairs(a, b, bestA, bestB);
    case PokerType::ThreeOfAKind: return compareThreeOfAKind(a, b, bestA, bestB);
    case PokerType::Straight: return compareStraight(bestA, bestB);
    case PokerType::Flush: return compareFlush(bestA, bestB);
    case PokerType::FullHouse: return compareFullHouse(bestA, bestB);
    case PokerType::FourOfAKind: return compareFourOfAKind(bestA, bestB);
    case PokerType::StraightFlush: return compareStraightFlush(bestA, bestB);
    }
    // Reached for a value that is none of the named types.
    return Comparison::Equal;
}

Comparison compareHandNormal(CardCollection a, CardCollection b) {
    CardCollection bestA;
    CardCollection bestB;
    const PokerType typeA = getPokerType(a, bestA);
    const PokerType typeB = getPokerType(b, bestB);
    // Types compare by their enum value, so `PokerType` has to list them from weakest to
    // strongest.
    return typeA != typeB ? compareValues(typeA, typeB) : compareHandPlush(typeA, a, b, bestA, bestB);
}

// Compare strengths just between hands of the same size, and of no more than `HandSize` cards, or
// the packed fields would not line up.
std::uint64_t handStrength(CardCollection hand) {
    CardCollection first;
    CardCollection second = hand;
    const PokerType type = getPokerType(hand, first);
    if (type == PokerType::HighCard) {
        // No cards stand out in such a hand, so the whole hand in `second` decides.
        first = {};
    } else if (type == PokerType::FullHouse) {
        first = threeOfAKindIn(hand);
    } else if (type == PokerType::FourOfAKind) {
        // The rest of the hand has no say here, as in `compareFourOfAKind`.
        second = {};
    }
    // The type sits on top, then `first`, then `second`. For a hand of five each order takes 30
    // bits, so the type starts at bit 60.
    return (static_cast<std::uint64_t>(type) << OrderWidth | orderOf(first)) << OrderWidth | orderOf(second);
}

} // namespace engine::poker
