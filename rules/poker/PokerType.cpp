#include "rules/poker/PokerType.hpp"

#include "rules/poker/Ranks.hpp"

#include <cstdio>

namespace engine::poker {
namespace {

/// One group of a rank, and a pair among the other cards.
bool checkWithPair(CardCollection cards, CardCollection& out, unsigned groupSize) {
    CardCollection group;
    CardCollection pair;
    const bool found = checkSameRank(cards, group, groupSize) && checkSameRank(cards - group, pair, 2);
    out = found ? group | pair : CardCollection();
    return found;
}

} // namespace

bool checkSameRank(CardCollection cards, CardCollection& out, unsigned count) {
    out = {};
    const RankSet ranks = ranksWithAtLeast(cards, count);
    if (ranks == 0) {
        return false;
    }
    out = cardsOfRanks(cards, lowestBit(ranks)).lowest(count);
    return true;
}

bool checkSameSuit(CardCollection cards, CardCollection& out, unsigned count) {
    out = {};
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
    for (RankSet rank = lowestBit(starts); length > 0; --length, rank <<= BitsPerRank) {
        out = out | cardsOfRanks(cards, rank).lowest(1);
    }
    return true;
}

bool checkStraightFlush(CardCollection cards, CardCollection& out) {
    out = {};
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
    return !checkSameRank(cards, found, 2) && !checkStraight(cards, found, HandSize) &&
           !checkSameSuit(cards, found, HandSize);
}

[[gnu::flatten]] PokerType getPokerType(CardCollection cards, CardCollection& best) {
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
    if (flush && checkSameSuit(cards, best, HandSize)) {
        return PokerType::Flush;
    }
    if (checkStraight(cards, best, HandSize)) {
        return PokerType::Straight;
    }
    if (checkSameRank(cards, best, 3)) {
        return PokerType::ThreeOfAKind;
    }
    if (checkTwoPairs(cards, best)) {
        return PokerType::TwoPairs;
    }
    if (checkSameRank(cards, best, 2)) {
        return PokerType::Pair;
    }
    findHighCard(cards, best, 1);
    return PokerType::HighCard;
}

} // namespace engine::poker
