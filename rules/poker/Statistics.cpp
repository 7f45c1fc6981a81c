/*
 * Enumerates the five-card hands that a partial hand can grow into from a pool, and compares two
 * lists of hands by counting wins over their pairings. One recursive search serves both listing
 * and yes-or-no questions: its callback returns false to be offered the next completion, or true
 * to end the search. Lists of full hands are compared through sorted strengths, others pair by
 * pair. For a seat, the shape of the cards held is tested first, which spares the search when it
 * is already broken.
 */
#include "rules/poker/Statistics.hpp"

#include "rules/poker/Ranks.hpp"

#include <algorithm>

namespace engine::poker {
namespace {

using Hands = std::vector<CardCollection>;

/// Offers each completion of a hand to `accept`, once for each way to it, until one is accepted.
template <class Accept>
bool anyCompletion(CardCollection pool, CardCollection hand, unsigned missing, Accept& accept) {
    for (; !pool.isEmpty(); pool = pool.withoutLowest(1)) {
        const CardCollection grown = hand | pool.lowest(1);
        // A card that the hand already holds uses up a draw from the pool but fills no place. With
        // one place missing and a pool of a held card and a higher new one, the completion is
        // offered twice: after the held card, and by the new one alone.
        const unsigned left = grown == hand ? missing : missing - 1;
        if (left == 0 ? accept(grown) : anyCompletion(pool.withoutLowest(1), grown, left, accept)) {
            return true;
        }
    }
    return false;
}

// With more than five cards the subtraction would wrap around, so the size is tested first and
// such a hand has no completions.
template <class Accept>
bool anyCompletion(CardCollection pool, CardCollection hand, Accept accept) {
    const unsigned size = hand.getSize();
    // A full hand stays a hand only by drawing a card of its own.
    return size <= HandSize &&
           anyCompletion(size == HandSize ? pool & hand : pool, hand, HandSize - size, accept);
}

bool allFull(const Hands& hands) {
    return std::all_of(hands.begin(), hands.end(), [](auto hand) { return hand.getSize() == HandSize; });
}

/// A binary search without branches: `std::upper_bound` would mispredict at every other step.
std::size_t countAbove(const std::vector<std::uint64_t>& sorted, std::uint64_t value) {
    std::size_t first = 0;
    // Everything before `first` is at most `value`. For 1, 3, 3, 7 and the value 3, `first` goes
    // from 0 to 2 to 3, and as 7 is above 3 the result is 4 - 3 = 1.
    for (std::size_t length = sorted.size(); length > 1; length -= length / 2) {
        first += sorted[first + length / 2 - 1] <= value ? length / 2 : 0;
    }
    return sorted.empty() ? 0 : sorted.size() - first - (sorted[first] <= value ? 1 : 0);
}

std::size_t countWinsByStrength(const Hands& a, const Hands& b) {
    // Sorting one side once leaves a single search for each hand of the other.
    std::vector<std::uint64_t> strengths(a.size());
    std::transform(a.begin(), a.end(), strengths.begin(), handStrength);
    std::sort(strengths.begin(), strengths.end());

    std::size_t wins = 0;
    for (const CardCollection hand : b) {
        wins += countAbove(strengths, handStrength(hand));
    }
    return wins;
}

/// Hands of mixed sizes have no order: one can tie with two others that do not tie with each other.
std::size_t countWinsByPairs(const Hands& a, const Hands& b) {
    std::size_t wins = 0;
    for (const CardCollection left : a) {
        for (const CardCollection right : b) {
            wins += compareHandNormal(left, right) == Comparison::LeftWins ? 1 : 0;
        }
    }
    return wins;
}

bool mayComplete(const PokerDataStatistical& stat, unsigned seat, bool openOnly,
                 bool (*hasShape)(CardCollection), bool (*check)(CardCollection, CardCollection&, unsigned)) {
    const CardCollection cards = stat.cardsOf(seat, seat == stat.playerId && !openOnly);
    return hasShape(cards) && anyCompletion(stat.residualCards, cards, [check](CardCollection hand) {
               CardCollection found;
               return check(hand, found, HandSize);
           });
}

} // namespace

void spStatisticalCards(Hands& out, CardCollection pool, CardCollection hand) {
    anyCompletion(pool, hand, [&out](CardCollection completion) {
        if (!isHighCard(completion)) {
            out.push_back(completion);
        }
        // Refusing each completion keeps the search going to the end.
        return false;
    });
}

Comparison spHypothesisCmp(const Hands& a, const Hands& b) {
    const std::size_t wins = allFull(a) && allFull(b) ? countWinsByStrength(a, b) : countWinsByPairs(a, b);
    // Of 3 times 4 meetings, 6 wins make an even match. An empty list gives 0 against 0.
    return compareValues(wins, a.size() * b.size() - wins);
}

Comparison spCertaintyCmp(CardCollection own, CardCollection enemyOpen) {
    return compareHandNormal(own, enemyOpen);
}

Comparison spCertaintyOpenCardsCmp(CardCollection ownOpen, CardCollection enemyOpen) {
    return compareHandNormal(ownOpen, enemyOpen);
}

// Two cards of one rank rule a straight out, and so does too wide a span. Seven to jack is four
// ranks and passes; seven to queen is five and fails.
bool mayHaveStraight(CardCollection cards) {
    const unsigned size = cards.getSize();
    CardCollection pair;
    return size >= 2 && !checkSameRank(cards, pair, 2) &&
           cards[size - 1].getRank() - cards[0].getRank() < HandSize;
}

bool mayHaveFlush(CardCollection cards) {
    return cards.getSize() >= 2 && cardsOfSuit(cards, cards[0].getSuit()) == cards;
}

bool mayHaveStraight(const PokerDataStatistical& stat, unsigned seat, bool openOnly) {
    return mayComplete(stat, seat, openOnly, mayHaveStraight, checkStraight);
}

bool mayHaveFlush(const PokerDataStatistical& stat, unsigned seat, bool openOnly) {
    return mayComplete(stat, seat, openOnly, mayHaveFlush, checkSameSuit);
}

} // namespace engine::poker
