/*
 * Plays hands through the real managers and checks what a seat may do, how many chips it moves,
 * who is paid and whom the next hand starts with. A test starts a hand, steps it to the wanted
 * point, acts for the current seat and reads the outcome from the shared table data. The last test
 * plays random hands and checks rules that must hold after any frame.
 */
#include "tests/game/manager/HandFixture.hpp"

#include <set>

namespace dizazavaz {
namespace {

using enum PokerOperation;
using testing::ElementsAre;

class Betting : public HandFixture {
protected:
    // Asked anew at each use, so offered() after an act() that passes the turn speaks of the next
    // seat.
    static unsigned current() { return game().getCurrentPlayerId(); }
    static auto offered() { return players().getPlayerOperation(current()); }
    static bool act(PokerOperation operation) { return game().doOperation(current(), operation); }
};

TEST_F(Betting, TheOfferDependsOnWhoOpensOnTheBetAndOnTheCirclesLeft) {
    startHand();
    playToBetting(1);
    EXPECT_THAT(offered(), ElementsAre(Check, RaiseStake, RaiseHalf, RaiseQuarter, RaiseWhole, Fold));
    ASSERT_TRUE(act(Check));
    EXPECT_THAT(offered(), ElementsAre(RaiseStake, RaiseHalf, RaiseQuarter, RaiseWhole, Fold));
    ASSERT_TRUE(act(RaiseStake));
    EXPECT_THAT(offered(), ElementsAre(RaiseDouble, RaiseHalf, RaiseQuarter, RaiseWhole, Call, Fold));

    playUntil([] { return current() == game().getFirstPlayerIdBet(); });
    EXPECT_THAT(offered(), ElementsAre(Call, Fold));
    // Holds copies, so that the refused operations are compared with the state before them.
    const auto before = std::pair(table(), game().getHandState());
    for (const int code : {-1, 0, 1, 2, 3, 4, 5, 8}) {
        EXPECT_FALSE(game().doOperation(current(), code)) << code;
    }
    EXPECT_EQ(std::pair(table(), game().getHandState()), before);

    playToBetting(LastTurn);
    EXPECT_THAT(game().getCountCircle(), testing::AnyOf(3, 4, 5));
    // The turn starts with 3 to 5 circles; even with the count put down to 1 the raises must stay
    // on offer.
    game().setCountCircle(1);
    EXPECT_THAT(offered(), testing::Contains(RaiseWhole)) << "the last turn has no last circle";
}

// Five stakes of 10 and a bet of 100 make a pot of 150. Calling would make it 250, and the raises
// go by that: a half moves 100 + 125, a quarter 100 + 62 with the fraction dropped, a whole 100 +
// 250. A seat with 100 chips can just match the bet, so its raise is recorded as a call; with 101
// it stays a raise.
TEST_F(Betting, EachOperationMovesItsAmountAndARaiseBeyondTheSeatsMeansIsAnAllIn) {
    const struct {
        PokerOperation operation;
        ChipType held;
        ChipType moved;
        PokerOperation recorded;
    } cases[] = {
        {RaiseDouble, 9000, 200, RaiseDouble},
        {RaiseHalf, 9000, 100 + 125, RaiseHalf},
        {RaiseQuarter, 9000, 100 + 62, RaiseQuarter},
        {RaiseWhole, 9000, 350, RaiseWhole},
        {Call, 9000, 100, Call},
        {Call, 30, 30, Call},
        {RaiseWhole, 100, 100, Call},
        {RaiseWhole, 101, 101, RaiseWhole},
    };
    for (const auto& [operation, held, moved, recorded] : cases) {
        SCOPED_TRACE(testing::Message() << "operation " << codeOf(operation) << " with " << held);
        startHand();
        playToBetting(1);
        const unsigned seat = current();
        players().doBet((seat + 1) % SeatCount, 100);
        setChips(seat, held);

        ASSERT_TRUE(act(operation));
        EXPECT_EQ(table().seats[seat].chip, held - moved);
        EXPECT_EQ(table().chipTotal, 150 + moved);
        EXPECT_THAT(table().seats[seat].historyOperation, ElementsAre(codeOf(recorded)));
        EXPECT_THAT(table().prevOperation, ElementsAre(codeOf(recorded)));
        EXPECT_EQ(game().getcountPlayerFollow(), recorded == Call ? 3u : 4u);
    }
}

// Seat 2 has put in 60 in all, so it takes 10 from the user, 60 from seat 1 and its own 60, which
// is 130. Seat 1 put in 110 and gets 50 back: 890 + 50 = 940.
TEST_F(Betting, TheWinnerTakesFromEachSeatNoMoreThanItsOwnBet) {
    game().setMaxPlayerInGame(3);
    startHand({1000, 1000, 60, 0, 0});
    players().doBet(1, 100);
    players().doBet(2, 100);
    players().onGameEnded(2);

    EXPECT_EQ(table().chipTotal, 130u);
    EXPECT_EQ(table().seats[2].chip, 130u);
    EXPECT_EQ(table().seats[1].chip, 940u);
    EXPECT_EQ(table().seats[1].chipLost, 60u);
    EXPECT_EQ(user().chipLost, 10u);
}

TEST_F(Betting, TheLastWinnerIsDealtToFirst) {
    startHand();
    playFrame();
    EXPECT_EQ(game().getFirstPlayerIdDistributeCard(), UserSeat);
    playToEnd([](unsigned seat) { return seat == 3 ? stakeOrCall(seat) : Fold; });
    EXPECT_EQ(game().getWinner(), 3u);

    startHand();
    playFrame();
    EXPECT_EQ(game().getFirstPlayerIdDistributeCard(), 3u);
    EXPECT_EQ(game().getWinnerCurrentGame(), NoSeat);
}

TEST_F(Betting, TheEnemyIsTheUserThenTheFirstBettorThenTheLowestSeat) {
    startHand();
    playToBetting(1);
    game().setFirstPlayerIdBet(3);
    EXPECT_EQ(game().getEnemyId(2), UserSeat);
    game().doOperation(UserSeat, Fold);
    EXPECT_EQ(game().getEnemyId(2), 3u);
    // Seat 3 is itself the first bettor, so the choice falls to the lowest other seat still in the
    // hand.
    EXPECT_EQ(game().getEnemyId(3), 1u);
    game().doOperation(3, Fold);
    EXPECT_EQ(game().getEnemyId(1), 2u);
}

TEST_F(Betting, RandomHandsEndWithEveryRaiseAnsweredEveryChipKeptAndTheBestHandWinning) {
    for (int hand = 0; hand < 3000 && !HasFailure(); ++hand) {
        SCOPED_TRACE(hand);
        startHand(shortStacks());
        const ChipType chips = allChips();
        std::set<unsigned> toAnswer;
        for (int frame = 0; !isOver(); ++frame) {
            ASSERT_LT(frame, 500) << "the hand does not end";
            // These are read before the frame, because playFrame may pass the turn and raise the
            // biggest bet.
            const bool wasBetting = isBetting();
            const unsigned seat = current();
            const ChipType toMatch = players().getBigestBet();
            playFrame(anyLegal);

            if (wasBetting) {
                toAnswer.erase(seat);
            }
            // A raise shows as a higher biggest bet. It makes the other seats that play and can
            // still bet owe an answer, and a seat leaves the set by acting.
            for (unsigned other = 0; other < SeatCount && players().getBigestBet() > toMatch; ++other) {
                if (other != seat && game().isPlayerPlaying(other) && players().canPlayerBet(other)) {
                    toAnswer.insert(other);
                }
            }
            EXPECT_TRUE(isBetting() || toAnswer.empty());
            EXPECT_EQ(allChips(), chips);
        }
        for (unsigned seat = 0; seat < SeatCount; ++seat) {
            // A tie with the winner passes; a playing seat that beats it does not.
            EXPECT_FALSE(game().isPlayerPlaying(seat) &&
                         engine::poker::PokerCardsManager::getInstance()->compare(seat, game().getWinner()) ==
                             engine::poker::Comparison::LeftWins);
        }
        log.take(stage::AssetTag);
    }
}

} // namespace
} // namespace dizazavaz
