/*
 * Finds the type of a set of cards and the cards that form it. The detectors work on sets of ranks
 * held as bits, and each fills an output with the cards it found or empties it. `getPokerType`
 * tries them from the strongest type down, so the first match is the answer, and leaves pairs and
 * high cards to a lookup.
 */
#include "rules/poker/PokerType.hpp"

#include "rules/poker/Ranks.hpp"

#include <cstdio>

namespace engine::poker {
namespace {

/// One group of a rank, and a pair among the other cards.
bool checkWithPair(CardCollection cards, CardCollection& out, unsigned groupSize) {
    CardCollection group;
    CardCollection pair;
    // The group is removed before the pair is sought, so no card counts twice. From 7 7 9 9 9 a
    // group of three takes the nines and leaves the sevens.
    const bool found = checkSameRank(cards, group, groupSize) && checkSameRank(cards - group, pair, 2);
    out = found ? group | pair : CardCollection();
    return found;
}

/// Two pairs, a pair or a high card, for a set with nothing better. Nine hands in ten end here, and
/// counting their pairs is much quicker than a branch that cannot be predicted.
PokerType classifyByPairs(CardCollection cards, CardCollection& best) {
    static constexpr std::array TypeByPairs{PokerType::HighCard, PokerType::Pair, PokerType::TwoPairs};

    const RankSet paired = ranksWithAtLeast(cards, 2);
    // Removing the lowest bit twice leaves the ranks above the first two, and subtracting those
    // keeps just the two. With pairs of 8, J and K, only 8 and J remain.
    const RankSet lowestTwo = paired - withoutLowestBit(withoutLowestBit(paired));
    const unsigned pairs = countRanks(lowestTwo);
    // Three of a kind must be ruled out beforehand, since this takes every card of the paired
    // ranks. Both candidates are built so that an index can choose between them.
    const std::array bestByPairs{cards.highest(1), cardsOfRanks(cards, lowestTwo)};
    best = bestByPairs[pairs > 0 ? 1 : 0];
    return TypeByPairs[pairs];
}

} // namespace

bool checkSameRank(CardCollection cards, CardCollection& out, unsigned count) {
    out = {};
    const RankSet ranks = ranksWithAtLeast(cards, count);
    if (ranks == 0) {
        return false;
    }
    // The lowest matching rank wins, and its lowest cards are taken: of 7 7 9 9, a count of two
    // gives the sevens.
    out = cardsOfRanks(cards, lowestBit(ranks)).lowest(count);
    return true;
}

bool checkSameSuit(CardCollection cards, CardCollection& out, unsigned count) {
    out = {};
    // Suits are tried from the highest index down. The test comes before the decrement, so the
    // unsigned counter ends the loop after suit 0.
    for (unsigned suit = Card::SuitCount; suit-- > 0;) {
        if (countRanks(ranksInSuit(cards, suit)) >= count) {
            out = cardsOfSuit(cards, suit).highest(count);
            return true;
        }
    }
    return false;
}

bool checkStraight(CardCollection cards, CardCollection& out, unsigned length) {
    out = {};
    const RankSet starts = runStarts(ranksWithAtLeast(cards, 1), length);
    if (starts == 0) {
        return false;
    }
    // Starts at the lowest run and moves up one rank a step: 7 8 9 T J Q gives 7 to J for a length
    // of five. A rank held twice gives its lowest card.
    for (RankSet rank = lowestBit(starts); length > 0; --length, rank <<= BitsPerRank) {
        out = out | cardsOfRanks(cards, rank).lowest(1);
    }
    return true;
}

bool checkStraightFlush(CardCollection cards, CardCollection& out) {
    out = {};
    // A flush that is no straight is taken out of the set before the next search, so the loop must
    // end.
    for (CardCollection flush; checkSameSuit(cards, flush, HandSize); cards = cards - flush) {
        if (checkStraight(flush, out, HandSize)) {
            return true;
        }
    }
    return false;
}

bool checkFullHouse(CardCollection cards, CardCollection& out) {
    return checkWithPair(cards, out, 3);
}

bool checkTwoPairs(CardCollection cards, CardCollection& out) {
    return checkWithPair(cards, out, 2);
}

bool checkFourOfAKind(CardCollection cards, CardCollection& out) {
    return checkSameRank(cards, out, 4);
}

void findHighCard(CardCollection cards, CardCollection& out, unsigned count) {
    // An empty input leaves `out` as it was, whereas too large a count only prints a message and
    // goes on.
    if (cards.isEmpty()) {
        std::puts("FindHighCard - input is empty.");
        return;
    }
    if (count > 1 && cards.getSize() < count) {
        std::puts("FindHighCard - out of input size.");
    }
    out = cards.highest(count);
}

// The next two are flattened, so that their detectors share one count of the ranks.

[[gnu::flatten]] bool isHighCard(CardCollection cards) {
    CardCollection found;
    // Three or four of a kind need no test of their own, as both contain two cards of one rank.
    return !checkSameRank(cards, found, 2) && !checkStraight(cards, found, HandSize) &&
           !checkSameSuit(cards, found, HandSize);
}

[[gnu::flatten]] PokerType getPokerType(CardCollection cards, CardCollection& best) {
    // The result is kept because it decides two later steps, while `best` is overwritten by the
    // checks in between.
    const bool flush = checkSameSuit(cards, best, HandSize);
    if (flush && checkStraightFlush(cards, best)) {
        return PokerType::StraightFlush;
    }
    if (checkFourOfAKind(cards, best)) {
        return PokerType::FourOfAKind;
    }
    if (checkFullHouse(cards, best)) {
        return PokerType::FullHouse;
    }
    // The second call is there to fill `best` again with the flush cards.
    if (flush && checkSameSuit(cards, best, HandSize)) {
        return PokerType::Flush;
    }
    if (checkStraight(cards, best, HandSize)) {
        return PokerType::Straight;
    }
    if (checkSameRank(cards, best, 3)) {
        return PokerType::ThreeOfAKind;
    }
    if (cards.isEmpty()) {
        // `best` is already empty from the failed check before, and stays so.
        findHighCard(cards, best, 1);
        return PokerType::HighCard;
    }
    // No rank is held three times by now, which `classifyByPairs` relies on.
    return classifyByPairs(cards, best);
}

} // namespace engine::poker
