#pragma once

#include "rules/poker/PokerMetaData.hpp"

#include <iosfwd>
#include <random>
#include <vector>

namespace support {

/// A table as it stands when the betting of a turn opens, with nobody folded. It draws from the game's
/// source of chance.
engine::poker::PokerMetaData dealTable(unsigned seats, unsigned turn);

/// That many different cards of a set.
engine::core::CardCollection drawCards(std::mt19937& chance, engine::core::CardCollection from,
                                       unsigned count);

/// Every five cards of the deck.
std::vector<engine::core::CardCollection> allHands();

} // namespace support

namespace engine::core {

/// Failed expectations show cards as they are written in tests.
void PrintTo(Card card, std::ostream* out);
void PrintTo(CardCollection cards, std::ostream* out);

} // namespace engine::core
