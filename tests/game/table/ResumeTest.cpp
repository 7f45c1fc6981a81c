/*
 * Saves hands at many moments, continues them and checks that nothing is lost, altered or done
 * twice: the cards and their places, the chips, the chosen hole card, the hand's count for the
 * daily task, the plates and the buttons. A hand is resumed in one of three ways: at once through
 * leaveAndContinue, from stored keys that savesOfAHand has collected and the test writes back, or
 * after the game has quit and been launched again.
 */
#include "Classes/Game/Manager/CardController.hpp"
#include "Classes/Game/Manager/DailyTaskManager.hpp"
#include "platform/stage/storage/SettingsStore.hpp"
#include "tests/game/table/TableFixture.hpp"

#include <sqlite3.h>

namespace dizazavaz {
namespace {

using support::TablePlayer;

class ResumedHand : public TableFixture {
protected:
    void SetUp() override {
        // The first task is to play twenty hands.
        store({{"KEY_TASK_INDEX_0", "3"}});
        TableFixture::SetUp();
    }

    static int handsCounted() { return DailyTaskManager::getInstance()->getTaskByIndex(0).progress; }

    void leaveAndContinue() {
        game().saveGame();
        user.continueSavedHand();
    }

    /// What a save would store in each frame of one hand, without the frames in which nothing changed.
    std::vector<Keys> savesOfAHand(ChipType stake) {
        std::vector<Keys> saves;
        std::tuple<HandState, PlayerMetaData, engine::poker::PokerMetaData> last;
        user.sitDown(stake);
        // The condition doubles as a hook that runs as the hand goes on. It saves whenever the
        // state, the records or the dealer's cards differ from the last look, but not once the
        // hand is over.
        user.playUntil([&] {
            const std::tuple state(game().getHandState(), records(), dealer());
            // exchange stores the present state and returns the one before, so a single expression
            // compares and remembers.
            if (std::exchange(last, state) != state && !isOver()) {
                game().saveGame();
                saves.push_back(committed());
            }
            return isOver();
        });
        return saves;
    }
};

/// The button that the user taps whenever it is offered, and the stake.
using Manner = std::pair<std::string, ChipType>;
// Takes the saving and resuming from ResumedHand and adds the manner as the test's parameter.
class AnyResumedHand : public ResumedHand, public testing::WithParamInterface<Manner> {};

// The last stake leaves the user all in early.
INSTANTIATE_TEST_SUITE_P(Manners, AnyResumedHand,
                         testing::Values(Manner{"btnnotpush", 10}, Manner{"btnpushquarter", 100},
                                         Manner{"btnpushall", 1'000'000}));

TEST_P(AnyResumedHand, SavedInAnyFrameEndsWithFiveCardsEachAndEveryChip) {
    const auto& [button, stake] = GetParam();
    reseed(static_cast<std::uint32_t>(stake));
    // Put at the front, so that it comes before the buttons already preferred.
    user.preferred.insert(user.preferred.begin(), button);
    std::vector<Keys> saves;
    // Played again while the hand ends with isGameOver(), so the saves come from a hand that ran
    // its full length.
    do {
        saves = savesOfAHand(stake);
    } while (game().isGameOver());
    const ChipType chips = chipsAtTable();

    user.frameSeconds = 0.05f;
    for (const Keys& save : saves) {
        SCOPED_TRACE(testing::PrintToString(&save - saves.data()) + " in turn " +
                     save.at("KEY_GM_POKER_TURN"));
        // Puts the save back into the store key by key. The players must then be loaded again, or
        // they would keep the chips of the hand played before.
        for (const auto& [key, text] : save) {
            stage::SettingsStore::current().setText(key, text);
        }
        players().loadData();
        user.continueSavedHand();
        user.playUntil(isOver);

        EXPECT_EQ(chipsAtTable(), chips);
        // A continued hand may take another course and end early. Two cards are there in turn 0
        // and each turn adds one, so a hand that ends in turn 1 leaves three cards to each seat
        // still in.
        const std::size_t cards = game().isGameOver() ? game().getTurn() + 2 : HandSize;
        for (unsigned seat = 0; seat < SeatCount; ++seat) {
            if (game().isPlayerPlaying(seat)) {
                EXPECT_EQ(dealer().seats[seat].getCards(true).getSize(), cards);
                EXPECT_EQ(game().getCardController(seat).size(), cards);
            }
        }
    }
}

TEST_F(ResumedHand, LaysEveryCardWhereItLayAndTheLastOneDealtLast) {
    // Each seat's row of cards. The hidden hole card leads, and the last card dealt ends the row; but once
    // the shown hole card has two cards after it, nothing tells in which order those before the last came.
    const auto rows = [] {
        std::vector<std::vector<unsigned>> seats;
        for (unsigned seat = 0; seat < SeatCount; ++seat) {
            auto& row = seats.emplace_back();
            for (const CardController* view : game().getCardController(seat)) {
                row.push_back(view->getCard().getValue());
            }
            // In turn 2 a full row has four cards: the second and third are sorted, while the
            // first and the last keep their places. The check on the size keeps the end of the
            // sorted range within a shorter row.
            if (const PokerTurn turn = game().getTurn(); turn >= 2 && row.size() > turn) {
                std::sort(row.begin() + 1, row.begin() + turn + 1);
            }
        }
        return seats;
    };
    for (const unsigned kept : {0U, 1U}) {
        SCOPED_TRACE(kept);
        user.sitDown();
        user.playUntil(isChoosing);
        for (PokerTurn turn = 0; turn <= LastTurn; ++turn) {
            SCOPED_TRACE(turn);
            const auto before = rows();
            leaveAndContinue();
            EXPECT_EQ(rows(), before);
            // This hand was left before the choice, so after resuming the user must be asked
            // again. The choice is made only then, which also lets the loop try both hole cards.
            if (turn == 0) {
                user.playUntil(isChoosing);
                user.keepHoleCard(kept);
            }
            if (turn < LastTurn) {
                user.playUntil(
                    [&] { return isOver() || (game().getTurn() == turn + 1 && game().isTurnDealt()); });
                // A hand that ended early would leave the later turns untested.
                ASSERT_FALSE(isOver());
            }
        }
    }
}

TEST_F(ResumedHand, ThatEndsWhileAnotherProgramHoldsTheStoreIsNotOfferedAgain) {
    user.sitDown();
    user.playUntil([] { return game().getCountOpen() > 0; });
    // The hand is on disk as one to be continued before the game restarts, so only the way it ends
    // can withdraw that offer.
    game().saveGame();
    quit();
    launch();
    user.continueSavedHand();

    sqlite3* other = nullptr;
    sqlite3_open((data.path() / "settings.db").c_str(), &other);
    // Takes SQLite's write lock through a second connection. Until the COMMIT below, the game can
    // still read the store but cannot write to it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    user.playUntil(isOver);
    advance(1);
    const std::string chips = std::to_string(records().seats[UserSeat].chip);
    // The game quits with the lock still held, so the outcome cannot have reached the database.
    // The next launch must know it all the same: no hand to continue, and the chips as they stood
    // at the end.
    quit();
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(log.take("stage").size(), 2U); // As writing stopped, and what the end kept.

    launch();
    EXPECT_FALSE(game().checkGameSaved());
    EXPECT_EQ(committed().at("KEY_USER_CHIPS"), chips);
}

TEST_F(ResumedHand, RefusesASecondChoiceOfTheHoleCard) {
    user.sitDown();
    // An open card shows that the user has already chosen.
    user.playUntil([] { return game().getCountOpen() > 0; });
    const auto chosen = dealer().seats[UserSeat];
    leaveAndContinue();
    // Before its cards are drawn, and after.
    tap(stage::Vec2{240, 50});
    advance(0.6f);
    ASSERT_EQ(game().getTurn(), 0u);
    // Aims left of the centre, at the side of the hidden card that the shown card does not cover.
    tap(game().getCardController(UserSeat)[0]->getCardSprite()->position() - stage::Vec2{10, 0});

    EXPECT_EQ(dealer().seats[UserSeat], chosen);
    EXPECT_TRUE(game().getCardController(UserSeat)[0]->getDiming());
}

TEST_F(ResumedHand, IsCountedOnceWheneverAfterItsLastOperationItWasLeft) {
    // All operations of the last turn are made, but the hand is not over yet. This is the stretch
    // in which it gets counted.
    const auto lastOperationIsMade = [] {
        return game().getTurn() == LastTurn && game().isTurnDealt() && game().isNewTurn() && !isOver();
    };
    for (const bool alreadyCounted : {true, false}) {
        user.sitDown();
        // Only after the user's own operation is there a pause before the hand is counted.
        user.playOnUntil([&] {
            // A known winner tells that the hand has been counted, so the two rounds leave it
            // after and before that moment.
            return lastOperationIsMade() && (game().getWinnerCurrentGame() != NoSeat) == alreadyCounted;
        });
        // A hand already counted must add nothing more; one left before that must add exactly one.
        const int expected = handsCounted() + (alreadyCounted ? 0 : 1);
        // Keeps the count short of the twenty hands that the task asks for.
        ASSERT_LT(expected, 20);
        // Left twice, since a hand that is counted after the first return must not be counted
        // again after the second.
        leaveAndContinue();
        advance(1);
        leaveAndContinue();
        user.playUntil(isOver);
        EXPECT_EQ(handsCounted(), expected);
    }
}

TEST_F(ResumedHand, ShowsWhoHasFoldedAndWhatWasDoneSinceTheLastRaise) {
    user.sitDown();
    user.playOnUntil([] {
        return TablePlayer::isUsersTurn() && game().getLastPlayerIdBet() == 3 && game().getTurn() == 2;
    });
    // Counts the folds of seats 1 and 2. If only seat 1 has folded, three plates are expected
    // below: one for that fold and two that are there in either case.
    const int foldedEarlier = (game().isPlayerPlaying(1) ? 0 : 1) + (game().isPlayerPlaying(2) ? 0 : 1);
    // Noted before leaving, so that the continued hand must offer the same buttons in the same
    // order.
    const auto buttons = offered();
    leaveAndContinue();
    advance(1.1f);
    EXPECT_EQ(plateCount(), 2 + foldedEarlier);
    EXPECT_EQ(offered(), buttons);
}

} // namespace
} // namespace dizazavaz
