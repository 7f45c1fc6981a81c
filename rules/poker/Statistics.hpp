#pragma once

#include "rules/poker/PokerDataStatistical.hpp"

namespace engine::poker {

/// Appends the five-card completions of a hand that beat a high card, depth first from the lowest card.
/// Drawing a card that the hand already holds is one more way to a completion, and each way is listed.
void spStatisticalCards(std::vector<CardCollection>& out, CardCollection pool, CardCollection hand);

/// Who wins more often when each hand of `a` meets each of `b`. A tie counts for `b`.
Comparison spHypothesisCmp(const std::vector<CardCollection>& a, const std::vector<CardCollection>& b);
Comparison spCertaintyCmp(CardCollection own, CardCollection enemyOpen);
Comparison spCertaintyOpenCardsCmp(CardCollection ownOpen, CardCollection enemyOpen);

/// Whether the bet is still below that many stakes.
constexpr bool canFlow(ChipType stake, ChipType bet, ChipType stakes) {
    return bet < stake * stakes;
}

// Whether two or more cards have the shape, whatever is left to draw.
bool mayHaveStraight(CardCollection cards);
bool mayHaveFlush(CardCollection cards);

// Whether a seat's cards have the shape and the pool can complete it. Hidden cards count only for the
// deciding seat, and not with `openOnly`.
bool mayHaveStraight(const PokerDataStatistical& stat, unsigned seat, bool openOnly);
bool mayHaveFlush(const PokerDataStatistical& stat, unsigned seat, bool openOnly);

} // namespace engine::poker
