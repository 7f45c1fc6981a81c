/*
 * Takes a dealer through a game: preparing, dealing, folding, opening a hidden card and naming the
 * seat that bets first. Tests reach a table by dealing, often with scripted draws, or by writing
 * it whole with show(), and read it back through table(). The deck has 31 cards, seven to ace
 * without the ten of hearts, and the expected counts follow from that. The last test turns from
 * the fixture's own dealer to the shared instance.
 */
#include "rules/poker/PokerCardsManager.hpp"

#include "tests/support/rules/Deals.hpp"
#include "tests/support/rules/RandomSources.hpp"

#include <gtest/gtest.h>

namespace {

using namespace engine::core;
using namespace engine::poker;

class Dealer : public testing::Test {
protected:
    Dealer() { dealer.prepareForNewGame(); }

    const PokerMetaData& table() const { return dealer.getMetaDataForRead(); }

    void deal(int times) {
        for (; times > 0; --times) {
            dealer.distributeCards(false);
        }
    }

    /// Seats that show the given cards, of which the last one written was dealt last.
    void show(const std::vector<std::string_view>& rows) {
        PokerMetaData data;
        for (std::size_t seat = 0; seat < rows.size(); ++seat) {
            // A collection is a bit mask and keeps no order, so the last card is taken from the
            // text: "8s Ks 8d" gives 8d. A row therefore needs at least one card.
            data.seats[seat] = {.lastCard = parseCard(rows[seat].substr(rows[seat].size() - 2)),
                                .openCards = parseCards(rows[seat]),
                                .playing = true};
        }
        data.residualCards = Deck;
        // Preparing comes first, as it would otherwise wipe the table that is written next.
        dealer.prepareForNewGame();
        dealer.setPokerMetaData(data);
    }

    PokerCardsManager dealer;
};

TEST_F(Dealer, DrawsFromTheRemainingCardsInSeatOrderAndSkipsFoldedSeats) {
    EXPECT_EQ(table().residualCards.getMask(), 0x000f'fff7'fff0'0000U);
    // Draws index the remaining cards from the lowest, by remainder: 0 of 31 is 7s, 30 of 30 wraps
    // to 7c, 28 of 29 is Ah and 13 of 28 is Js. The folded seat 2 uses up no draw.
    const support::ScriptedRandom script({0, 30, 28, 13});
    dealer.setGiveUp(2);
    dealer.distributeCards(true);

    const std::array expected{"7s"_cards, "7c"_cards, CardCollection(), "Ah"_cards, "Js"_cards};
    for (unsigned seat = 0; seat < SeatCount; ++seat) {
        EXPECT_EQ(table().seats[seat].openCards, expected[seat]);
        EXPECT_EQ(table().seats[seat].lastCard, seat == 2 ? Card(3) : expected[seat][0]);
    }
    EXPECT_EQ(table().residualCards, Deck - "7s 7c Ah Js"_cards);
    EXPECT_EQ(dealer.getCountPlayerPlaying(), 4U);
}

TEST_F(Dealer, DealsNoCardTwiceAndStopsAtAnEmptyDeck) {
    deal(5);
    EXPECT_EQ(table().residualCards.getSize(), 6U);
    // Five rounds took 25 of the 31 cards. The sixth round takes five more, and the seventh finds
    // one card for five seats.
    deal(2);
    CardCollection dealt;
    for (const PokerPlayerCards& seat : table().seats) {
        EXPECT_TRUE((dealt & seat.closeCards).isEmpty());
        dealt = dealt | seat.closeCards;
    }
    EXPECT_EQ(dealt, Deck);
}

TEST_F(Dealer, DealsTheTutorialHandsLowestCardFirst) {
    const std::tuple<const char*, PokerType, Comparison> lessons[] = {
        {"Ks Kc Kd Kh Ah", PokerType::FullHouse, Comparison::LeftWins},
        {"7s 8d 9c Tc Jc", PokerType::TwoPairs, Comparison::LeftWins},
        {"9s Jd Qc Kd Ah", PokerType::Pair, Comparison::RightWins},
    };
    dealer.setMaxPlayerInGame(2);
    dealer.setConstCard(true);
    testing::internal::CaptureStdout();
    for (int index = 0; const auto& [userCards, opponentType, result] : lessons) {
        dealer.setTutorialIndex(index++);
        dealer.prepareForNewGame();
        for (const Card card : parseCards(userCards)) {
            // Spades are dealt open and the rest hidden, so lastCard must follow both kinds of
            // deal.
            dealer.distributeCards(card.getSuit() == 0);
            EXPECT_EQ(table().seats[0].lastCard, card);
        }
        // Five rounds for two seats take ten of the 31 cards.
        EXPECT_EQ(table().residualCards.getSize(), 21U);
        EXPECT_EQ(dealer.getPokerCardsType(1, true), opponentType);
        EXPECT_EQ(dealer.compare(0, 1), result);
    }
    EXPECT_EQ(dealer.getCountPlayerPlaying(), 2U);
    // The fixed hands are also printed; this full house is the opponent's in the first lesson.
    EXPECT_NE(testing::internal::GetCapturedStdout().find("J♣ J♦ Q♠ Q♣ Q♦ \n"), std::string::npos);
}

TEST_F(Dealer, OpensOnlyACardThatTheSeatHides) {
    // An empty script draws the lowest card each time, so seat 0 hides 7s and 7d, and seat 1 hides
    // 7c and 7h.
    const support::ScriptedRandom lowestFirst({});
    dealer.setMaxPlayerInGame(2);
    deal(2);
    const PokerMetaData before = table();
    dealer.openCard(0, "7c"_card);
    EXPECT_EQ(table(), before);

    dealer.openCard(0, "7d"_card);
    EXPECT_EQ(table().seats[0].closeCards, "7s"_cards);
    EXPECT_EQ(dealer.getPokerCardsType(0, false), PokerType::HighCard);
    EXPECT_EQ(dealer.getStrongestCards(0, false), "7d"_cards);
    EXPECT_EQ(dealer.getStrongestCards(0, true), "7s 7d"_cards);
}

TEST_F(Dealer, NamesTheFirstBettor) {
    // A row holds the turn, the open cards by seat and the seat expected to bet first. In the
    // second row seat 0 had its aces before the 7s came, while the last card of seat 1, 8d, pairs
    // with its 8s.
    const std::tuple<const char*, unsigned, std::vector<std::string_view>, unsigned> cases[] = {
        {"the best two cards", 1, {"As Kd", "7s 7c", "Ah Qs"}, 1},
        {"an earlier pair does not count", 2, {"As Ac 7s", "8s 9c 8d"}, 1},
        {"the last bout decides", 2, {"8s Ks 8d", "7s 9c Ad"}, 0},
        {"a winner stays for the next bout", 2, {"7s As 8d", "9c Ks 9d"}, 1},
        {"with no other card there is no bout", 1, {"7s", "Ah"}, 0},
        {"the last turn takes all open cards", 3, {"As Kd Qc", "7s 7c 8d"}, 1},
        {"a tie keeps the earlier seat", 3, {"As Kd", "As Kd"}, 0},
    };
    for (const auto& [rule, turn, rows, expected] : cases) {
        // The answer can be remembered until the next deal, so each row starts a new game.
        show(rows);
        EXPECT_EQ(dealer.getStrongestPlayer(turn), expected) << rule;
    }
}

TEST_F(Dealer, PairsEachOpenCardWithTheAceOfHeartsBeforeADeal) {
    show({"Ks", "As", "Qd"});
    // With the ace of hearts beside it, As becomes a pair, while Ks and Qd stay high cards.
    dealer.resetAllCardsByTurn();
    EXPECT_EQ(dealer.getStrongestPlayer(1), 1U);
}

TEST_F(Dealer, RemembersTheFirstBettorUntilTheNextDeal) {
    show({"8s 9c", "As Ac", "Ks Kc"});
    EXPECT_EQ(dealer.getStrongestPlayer(LastTurn), 1U);
    dealer.setGiveUp(1);
    EXPECT_EQ(dealer.getStrongestPlayer(LastTurn), 1U);
    // A hidden card leaves the open cards as they were. The answer changes because it is worked
    // out anew without the folded seat 1.
    dealer.distributeCards(false);
    EXPECT_EQ(dealer.getStrongestPlayer(LastTurn), 2U);
}

TEST_F(Dealer, TheInstanceStartsAndCanStartAgainWithNobodyPlaying) {
    PokerCardsManager* instance = PokerCardsManager::getInstance();
    instance->setMaxPlayerInGame(2);
    instance->prepareForNewGame();
    PokerCardsManager::resetInstance();
    // The old pointer still works, because the reset clears the object in place. The limit of two
    // players goes with it, as the count of five below shows.
    EXPECT_EQ(instance->getCountPlayerPlaying(), 0U);
    instance->prepareForNewGame();
    EXPECT_EQ(instance->getCountPlayerPlaying(), 5U);
}

} // namespace
