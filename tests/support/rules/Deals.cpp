/*
 * Makes card situations for tests and prints cards in short form. A table is dealt step by step
 * through `PokerCardsManager`, not filled in by hand, while draws and the list of hands work on
 * card sets alone.
 */
#include "tests/support/rules/Deals.hpp"

#include "rules/core/Random.hpp"
#include "rules/poker/PokerCardsManager.hpp"

#include <ostream>

namespace support {
namespace {

using namespace engine::poker;

// Adds the lowest card left and recurses with only the cards above it, so no hand comes out twice
// in another order.
void addHands(std::vector<CardCollection>& hands, CardCollection hand, CardCollection rest) {
    if (hand.getSize() == HandSize) {
        hands.push_back(hand);
        return;
    }
    for (; !rest.isEmpty(); rest = rest.withoutLowest(1)) {
        addHands(hands, hand | rest.lowest(1), rest.withoutLowest(1));
    }
}

} // namespace

PokerMetaData dealTable(unsigned seats, unsigned turn) {
    PokerCardsManager dealer;
    dealer.setMaxPlayerInGame(seats);
    dealer.prepareForNewGame();
    dealer.distributeCards(false);
    dealer.distributeCards(false);
    for (unsigned seat = 0; seat < seats; ++seat) {
        // Two rounds have been dealt by now, so 0 or 1 picks which closed card the seat opens.
        dealer.openCard(seat,
                        dealer.getMetaDataForRead().seats[seat].closeCards[engine::core::Random::below(2)]);
    }
    for (unsigned next = 1; next <= turn; ++next) {
        dealer.distributeCards(next != LastTurn);
    }
    return dealer.getMetaDataClone();
}

CardCollection drawCards(std::mt19937& chance, CardCollection from, unsigned count) {
    CardCollection drawn;
    while (drawn.getSize() < count) {
        // A card drawn twice does not grow the set, so the loop draws again. `from` must hold at
        // least `count` cards.
        drawn.add(from[chance() % from.getSize()]);
    }
    return drawn;
}

std::vector<CardCollection> allHands() {
    std::vector<CardCollection> hands;
    addHands(hands, {}, Deck);
    return hands;
}

} // namespace support

namespace engine::core {

void PrintTo(Card card, std::ostream* out) {
    if (card.isValid()) {
        *out << "23456789TJQKA"[card.getRank()] << "scdh"[card.getSuit()];
    } else {
        *out << "no card (" << card.getValue() << ')';
    }
}

void PrintTo(CardCollection cards, std::ostream* out) {
    *out << "{ ";
    for (const Card card : cards) {
        PrintTo(card, out);
        *out << ' ';
    }
    *out << '}';
}

} // namespace engine::core
