#pragma once

#include "rules/poker/PokerType.hpp"

namespace engine::poker {

enum class Comparison { LeftWins, RightWins, Equal };

/// The greater value wins.
template <class T>
constexpr Comparison compareValues(T left, T right) {
    if (left == right) {
        return Comparison::Equal;
    }
    return left > right ? Comparison::LeftWins : Comparison::RightWins;
}

/// Two hands, which may differ in size: by type, then by `compareHandPlush`.
Comparison compareHandNormal(CardCollection a, CardCollection b);

/// The tie-break of two hands of one type, given the best cards of each.
Comparison compareHandPlush(PokerType type, CardCollection a, CardCollection b, CardCollection bestA,
                            CardCollection bestB);

Comparison compareCard(Card a, Card b, bool withSuit);

/// As many of the highest cards as both sets have: all their ranks first, then their suits.
Comparison compareCards(CardCollection a, CardCollection b, bool ignored = false);

// The tie-breaks. The suits of the best cards count before any other card does.
Comparison compareHighCard(CardCollection a, CardCollection b);
Comparison comparePairs(CardCollection a, CardCollection b, CardCollection bestA, CardCollection bestB);
Comparison compareTwoPairs(CardCollection a, CardCollection b, CardCollection bestA, CardCollection bestB);
Comparison compareThreeOfAKind(CardCollection a, CardCollection b, CardCollection bestA,
                               CardCollection bestB);
Comparison compareStraight(CardCollection bestA, CardCollection bestB);
Comparison compareFlush(CardCollection bestA, CardCollection bestB);
Comparison compareFullHouse(CardCollection bestA, CardCollection bestB);
Comparison compareFourOfAKind(CardCollection bestA, CardCollection bestB);
Comparison compareStraightFlush(CardCollection bestA, CardCollection bestB);

/// A number that orders five-card hands exactly as `compareHandNormal` does.
std::uint64_t handStrength(CardCollection hand);

} // namespace engine::poker
