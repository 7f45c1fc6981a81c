/*
 * Uses ranks and suits directly as indices into two tables of text, so the tables must stay in the
 * numbering of ranks and suits, from two and spades.
 */
#include "rules/poker/PrintCards.hpp"

#include <cstdio>

namespace engine::poker {

void printCards(core::CardCollection cards) {
    static constexpr std::array RankNames{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    static constexpr std::array SuitGlyphs{"♠", "♣", "♦", "♥"};

    std::printf("= Mask: %llu Cards: ", static_cast<unsigned long long>(cards.getMask()));
    for (const core::Card card : cards) {
        std::printf("%s%s ", RankNames[card.getRank()], SuitGlyphs[card.getSuit()]);
    }
    std::putchar('\n');
}

} // namespace engine::poker
