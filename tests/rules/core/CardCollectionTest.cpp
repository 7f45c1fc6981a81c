/*
 * Pins down how cards are numbered, how a collection stores them as bits of a 64-bit mask, and how
 * a fixed-capacity list guards its bounds.
 */
#include "rules/core/CardLiterals.hpp"
#include "rules/poker/PrintCards.hpp"
#include "tests/support/rules/Deals.hpp"

#include <gmock/gmock.h>

namespace {

using namespace engine::core;
using testing::ElementsAre;

TEST(Card, IsNumberedAsSavedHandsExpect) {
    // The number is rank * 4 + suit, with ranks from 2 as 0 and suits in the order s, c, d, h: 7c
    // is 5 * 4 + 1 = 21.
    EXPECT_EQ("2s"_card.getValue(), 0U);
    EXPECT_EQ("7c"_card.getValue(), 21U);
    EXPECT_EQ("Th"_card.getValue(), 35U);
    EXPECT_EQ("Kd"_card.getValue(), 46U);
    EXPECT_EQ("Ah"_card.getValue(), 51U);
    EXPECT_EQ(Card().getValue(), 0xffff'ffffU);
    EXPECT_EQ(Card(Card().getRank(), Card().getSuit()), Card());
    EXPECT_THROW(parseCards("Ah 1s"), std::invalid_argument);
}

TEST(CardCollection, ListsItsCardsLowestFirstAndThenNoCard) {
    const CardCollection cards = "Ah 2s 9c"_cards;
    EXPECT_THAT(cards.getAllCards(), ElementsAre("2s"_card, "9c"_card, "Ah"_card));
    EXPECT_EQ(cards[2], "Ah"_card);
    // Reading past the last card gives 63, which is no card, instead of throwing.
    EXPECT_EQ(cards[3], Card(63));
    EXPECT_EQ(CardCollection()[0], Card(63));
}

TEST(CardCollection, KeepsOutWhatIsNoCard) {
    EXPECT_TRUE((CardCollection{Card(), Card(52), Card(63)}).isEmpty());
    EXPECT_EQ(CardCollection(~0ULL).getAllCards().size(), 52U);
}

TEST(CardCollection, IsPrintedWithItsMask) {
    testing::internal::CaptureStdout();
    engine::poker::printCards("Ah 7s Td"_cards);
    // One bit for each card's number: 2^20 for 7♠, 2^34 for 10♦ and 2^51 for A♥.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "= Mask: 2251816994603008 Cards: 7♠ 10♦ A♥ \n");
}

TEST(StaticVector, RefusesToReadPastItsCountOrGrowPastItsCapacity) {
    engine::StaticVector<int, 3> list{4, 2};
    EXPECT_EQ(list.at(1), 2);
    // Index 2 is within the capacity of 3 but past the count of 2.
    EXPECT_THAT([&] { list.at(2); },
                testing::ThrowsMessage<std::out_of_range>(testing::StrEq("static_vector")));
    list.push_back(7);
    EXPECT_THROW(list.push_back(8), std::length_error);
    EXPECT_THAT(list, ElementsAre(4, 2, 7));
}

} // namespace
