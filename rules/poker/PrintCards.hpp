#pragma once

#include "rules/core/CardCollection.hpp"

namespace engine::poker {

/// Writes the mask and the cards, lowest first, as one line of standard output.
void printCards(core::CardCollection cards);

} // namespace engine::poker
