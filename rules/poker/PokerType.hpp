#pragma once

#include "rules/core/CardCollection.hpp"

namespace engine::poker {

using core::Card;
using core::CardCollection;

inline constexpr unsigned HandSize = 5;

/// A higher value is a stronger hand.
enum class PokerType {
    HighCard = 1,
    Pair,
    TwoPairs,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
};

/// The type of a set of cards; `best` receives the cards that form it.
PokerType getPokerType(CardCollection cards, CardCollection& best);

// A detector leaves in `out` what it found, or nothing. Those that look at ranks see only seven to ace.

/// The lowest-suited cards of the lowest rank that has enough.
bool checkSameRank(CardCollection cards, CardCollection& out, unsigned count);
/// The highest cards of the highest suit that has enough.
bool checkSameSuit(CardCollection cards, CardCollection& out, unsigned count);
/// The lowest-suited card of each rank of the lowest run. The ace is never low.
bool checkStraight(CardCollection cards, CardCollection& out, unsigned length);
bool checkStraightFlush(CardCollection cards, CardCollection& out);
bool checkFullHouse(CardCollection cards, CardCollection& out);
bool checkTwoPairs(CardCollection cards, CardCollection& out);
bool checkFourOfAKind(CardCollection cards, CardCollection& out);

/// No pair, no straight and no flush.
bool isHighCard(CardCollection cards);

/// The highest cards. An empty set leaves `out` as it is; that and a set too small are reported on
/// standard output.
void findHighCard(CardCollection cards, CardCollection& out, unsigned count);

} // namespace engine::poker
