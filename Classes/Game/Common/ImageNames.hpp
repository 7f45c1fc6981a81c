#pragma once

#include "rules/poker/PokerOperation.hpp"
#include "rules/poker/PokerType.hpp"

#include <string>

namespace dizazavaz::common {

// The base names of the title images, to which the caller adds ".png" and the language's digit. A value that
// is no operation, or no type, has an empty name.
std::string getStringByOperation(engine::poker::PokerOperation operation);
std::string getStringByType(engine::poker::PokerType type);

/// The frame of a card's face without its style, such as "1-4.png" for the ace of spades.
std::string getCardName(engine::core::Card card);

} // namespace dizazavaz::common
