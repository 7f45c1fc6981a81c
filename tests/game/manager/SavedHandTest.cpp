/*
 * Checks that a running hand can be saved, lost with the process and taken up again unchanged, and
 * that a damaged one is refused. A test plays to some frame, saves, calls restart() and loads,
 * then compares the table, the cards and the hand state with copies taken before. Others look at
 * the stored keys, at the number of commits, and at the mark that says whether a saved hand
 * exists. That mark must be gone once the hand is settled or the user has folded.
 */
#include "Classes/Game/Manager/SavedHand.hpp"

#include "Classes/Game/Manager/CardController.hpp"
#include "Classes/Game/Manager/TableStore.hpp"
#include "tests/game/manager/HandFixture.hpp"

#include <fstream>

namespace dizazavaz {
namespace {

using enum PokerOperation;

class Saving : public HandFixture {
protected:
    // The tuple holds copies, so it stays usable after restart() has replaced the managers.
    static auto everything() { return std::tuple(table(), cards(), game().getHandState()); }

    static PokerOperation userStays(unsigned seat) {
        const PokerOperation operation = anyLegal(seat);
        // A user who folds ends the saving of the hand, and the next loadGame() would fail, so a
        // drawn fold is turned into a stake or a call.
        return seat == UserSeat && operation == Fold ? stakeOrCall(seat) : operation;
    }

    static void leaveTable() {
        // Must come before the status change, because a save without a table stores no hand.
        game().saveGame();
        game().setGameStatus(PokerGameStatus::NoTable);
    }

    /// Counts the frames of the database's write-ahead log that end a transaction.
    int commitCount() const {
        constexpr int FileHeader = 32;
        constexpr int FrameHeader = 24;
        // Must equal the page size of the database, or the reading position drifts away from the
        // frame starts.
        constexpr int Page = 4096;
        std::ifstream file(dataFolder() / "settings.db-wal", std::ios::binary);
        file.ignore(FileHeader);
        int count = 0;
        // A frame cut short at the end of the file fails the read and is not counted.
        for (std::string frame(FrameHeader + Page, '\0'); file.read(frame.data(), std::ssize(frame));) {
            // Bytes 4 to 7 of a frame header hold the database size after a commit and are zero in
            // the other frames.
            count += frame.substr(4, 4) != std::string(4, '\0') ? 1 : 0;
        }
        return count;
    }
};

TEST_F(Saving, AHandSavedInAnyFrameComesBackExactlyAndPlaysOn) {
    for (int hand = 0; hand < 8; ++hand) {
        startHand(hand % 4 == 0 ? DeepStacks : shortStacks());
        for (int frame = 0; !isOver(); ++frame) {
            SCOPED_TRACE(testing::Message() << "hand " << hand << ", frame " << frame);
            // The saved frame must load as it was, and the hand then goes on from the loaded
            // state, so a fault that shows later is met in a following frame.
            const auto before = everything();
            game().saveGame();
            restart();
            ASSERT_TRUE(game().loadGame()) << testing::PrintToString(log.take("game"));
            ASSERT_TRUE(everything() == before);
            playFrame(userStays);
        }
    }
}

TEST_F(Saving, NoFrameOfARealHandIsTakenForDamage) {
    for (int hand = 0; hand < 5000 && !HasFailure(); ++hand) {
        startHand(hand % 4 == 0 ? DeepStacks : shortStacks());
        for (; !isOver() && !HasFailure(); playFrame(userStays)) {
            // Built straight from the live managers without the store, which lets thousands of
            // hands be checked. It guards against rules in findFlaw() that are too strict for rare
            // but real states.
            const SavedHand saved{game().getHandState(), cards(), table()};
            ASSERT_EQ(saved.findFlaw(), std::nullopt) << "hand " << hand;
        }
        // Takes the asset messages out of the log, so they do not pile up over the hands.
        log.take(stage::AssetTag);
    }
}

// A hand saved earlier can be read only while names and formats stay the same. The first seat
// checks, another bets one stake and the rest call, so its history is 0 and then 6, each three
// characters wide. The pot is 50 from the stakes and 50 from the bets, and the user is left with
// 100'000 - 20.
TEST_F(Saving, TheKeysAndTheirEncodingsAreFixed) {
    startHand();
    playToBetting(1);
    const unsigned first = game().getCurrentPlayerId();
    game().doOperation(first, Check);
    playToBetting(2);
    game().saveGame();

    const std::string seat = std::to_string(first);
    EXPECT_TRUE(store().getBool("KEY_HAVE_GAME_SAVED"));
    EXPECT_EQ(store().getText("KEY_PM_HISTORY_OPERATION_BY_PLAYER_" + seat), "  0  6");
    EXPECT_EQ(store().getText("KEY_PM_CHIP_TOTAL"), "100");
    EXPECT_EQ(store().getText("KEY_USER_CHIPS"), "99980");
    // The user's chips have their own key, so the key by seat must stay unwritten and the default
    // comes back.
    EXPECT_EQ(store().getText("KEY_PM_CHIP_BY_PLAYER_0", "none"), "none");
    EXPECT_EQ(store().getText("KEY_CM_CARD_OPEN_4"), std::to_string(cards().seats[4].openCards.getMask()));
    EXPECT_EQ(store().getInt("KEY_CM_CARD_RANK_BY_TURN_4"), cards().seats[4].lastCard.getValue() / 4);
    EXPECT_EQ(store().getInt("KEY_GM_GAME_STATUS"), 1);
    // The hand is still running, so this is the stored form of having no winner yet.
    EXPECT_EQ(store().getInt("KEY_GM_WINNER_CURRENT_GAME"), 10);
    EXPECT_EQ(store().getInt("KEY_GM_CARD_LOCAL_ZODER"), 4);
    EXPECT_EQ(store().getInt("KEY_GM_COUNT_LAYER_FOLLOW"), 4);
}

TEST_F(Saving, TheCardsComeBackInTheirRowsAndOnlyOnce) {
    startHand();
    playToBetting(LastTurn);
    game().doOperation(2, Fold);
    leaveTable();
    ASSERT_TRUE(game().loadGame());
    EXPECT_EQ(game().getGameMode(), PokerGameMode::Resume);

    // A row has the two hole cards and one card from each of three turns. The last card of seat 1
    // is still face down, and the fold of seat 2 has closed its whole row.
    const std::string faces[] = {"-oooo", "-ooo-", "-----"};
    for (unsigned seat = 0; seat < std::size(faces); ++seat) {
        const auto row = game().getCardController(seat);
        std::string shown;
        for (const CardController* const view : row) {
            EXPECT_EQ(view->getCardLocalZOrder(), shown.size());
            shown += view->getOpening() ? 'o' : '-';
        }
        // An assertion, because the lines below take the front and back of the row, which must not
        // be empty.
        ASSERT_EQ(shown, faces[seat]);
        EXPECT_EQ(row.back()->getCard(), cards().seats[seat].lastCard);
        // The closed cards are the first and the last, also for the user, whose last card is shown
        // face up.
        EXPECT_EQ(cards().seats[seat].closeCards,
                  (engine::core::CardCollection{row.front()->getCard(), row.back()->getCard()}));
    }
    restart();
    // Loading uses the saved hand up, so it cannot be resumed a second time.
    EXPECT_FALSE(game().loadGame());
}

// With a single commit, a process that dies midway leaves the old state or the new one, but no
// mixture. The frames between the save and the end of the hand must not commit anything.
TEST_F(Saving, ASaveIsOneCommitAndSoIsASettlement) {
    startHand();
    playToBetting(2);
    const int before = commitCount();
    game().saveGame();
    EXPECT_EQ(commitCount(), before + 1);
    playToEnd();
    EXPECT_EQ(commitCount(), before + 2);
}

TEST_F(Saving, ASaveAwayFromTheTableNeitherMakesNorHarmsASavedHand) {
    game().saveGame();
    EXPECT_FALSE(stored::readSavedMark());

    startHand();
    playToBetting(2);
    const auto saved = everything();
    leaveTable();
    // In both cases the managers are fresh and hold no loaded hand, even where the status says
    // Dealing. Such a save must leave the stored hand alone.
    for (const PokerGameStatus status : {PokerGameStatus::Dealing, PokerGameStatus::NoTable}) {
        restart();
        game().setGameStatus(status);
        game().saveGame();
        game().gameSaveStatus(false, true);
    }
    restart();
    ASSERT_TRUE(game().loadGame());
    EXPECT_TRUE(everything() == saved);
}

TEST_F(Saving, TheMarkOfAPauseDuringTheDealGoesWithTheSettlementOrTheUsersFold) {
    for (const bool userFolds : {false, true}) {
        startHand();
        game().saveGame();
        game().gameSaveStatus(false, true);
        playToBetting(2);
        game().doOperation(3, Fold);
        // The mark outlasts the deal and the fold of a computer player; just the user's fold or
        // the settlement may remove it.
        ASSERT_TRUE(game().checkGameSaved());
        if (userFolds) {
            game().doOperation(UserSeat, Fold);
        } else {
            playToEnd([](unsigned seat) { return seat == 3 ? Fold : stakeOrCall(seat); });
        }
        // Copied before the restart, to show that the chips were stored together with the removal
        // of the mark.
        const PlayerMetaData outcome = table();

        restart();
        EXPECT_FALSE(game().checkGameSaved());
        for (unsigned seat = 0; seat < SeatCount; ++seat) {
            EXPECT_EQ(table().seats[seat].chip, outcome.seats[seat].chip);
        }
    }
}

// The same two calls that leave a mark during the deal must leave none in a betting round. After
// the user's fold not even a save may set one.
TEST_F(Saving, NoMarkIsLeftByComingBackToABettingRoundNorSetOnceTheUserIsOut) {
    startHand();
    playToBetting(1);
    game().saveGame();
    game().gameSaveStatus(false, true);
    EXPECT_FALSE(stored::readSavedMark());

    game().doOperation(UserSeat, Fold);
    game().saveGame();
    EXPECT_FALSE(stored::readSavedMark());
}

TEST_F(Saving, AGiftToAUserWhoIsAllInStaysOutOfTheHand) {
    constexpr ChipType Gift = 5000;
    for (const bool restarts : {false, true}) {
        // The user pays the stake of 10 and has 5 left, which go into the first bet, so nothing
        // remains by turn 2.
        startHand({Stake + 5, 9000, 9000, 9000, 9000});
        playToBetting(2);
        ASSERT_EQ(user().chip, 0u);
        // The answers to a raise of seat 4 pass the user's seat.
        playUntil([] { return game().getCurrentPlayerId() == 4; },
                  [](unsigned) { return table().chipBetting == 0 ? RaiseStake : RaiseWhole; });
        ASSERT_TRUE(game().doOperation(4, RaiseWhole));
        const ChipType chips = allChips();
        leaveTable();
        // The user now has chips again but was all in when the hand was left. Anything that
        // decides by the chips alone would ask this seat for an operation.
        players().changePlayerChip(UserSeat, Gift, true);
        if (restarts) {
            game().saveGame();
            restart();
        }

        ASSERT_TRUE(game().loadGame());
        std::vector<unsigned> asked;
        // emplace_back returns the stored seat, so one expression notes who was asked and passes
        // the seat on.
        const auto note = [&](unsigned seat) { return stakeOrCall(asked.emplace_back(seat)); };
        playUntil([] { return game().isNewTurn(); }, note);
        EXPECT_THAT(asked, testing::ElementsAre(1, 2, 3));
        playToEnd(note);
        EXPECT_THAT(asked, testing::Not(testing::Contains(UserSeat)));
        EXPECT_GE(user().chip, Gift);
        // The gift comes on top of the old sum, and the hand itself neither gains nor loses a
        // chip.
        EXPECT_EQ(allChips(), chips + Gift);
    }
}

TEST_F(Saving, AHandThatCannotBeRealIsDroppedAndTheProfileKept) {
    using Damage = std::function<void()>;
    // Gives back a function, so that the damage is done after the hand has been saved and not
    // while the table of cases is built.
    const auto set = [](const char* key, const char* text) -> Damage {
        return [=] { store().setText(key, text); };
    };
    const auto changeCards = [](auto change) -> Damage {
        return [=] {
            // Changes a copy and writes it to the store, so the cards in the managers stay as they
            // were.
            auto changed = cards();
            change(changed.seats[1], changed.residualCards);
            stored::writeCards(changed, SeatCount);
        };
    };
    using engine::core::CardCollection;
    // A case names the turn to save at and one change that contradicts the rest. By turn 2 the
    // five seats have put in 20 each, so a pot of 101 does not add up and a stake of 21 is more
    // than a seat has paid. A stake of "junk" reads as 0.
    const std::pair<PokerTurn, Damage> cases[] = {
        {2, set("KEY_GM_POKER_TURN", "4")},
        {2, set("KEY_GM_POKER_TURN", "1")},
        {2, set("KEY_GM_POKER_TURN", "0")},
        {1, set("KEY_GM_POKER_TURN", "3")},
        {2, set("KEY_GM_GAME_STATUS", "0")},
        {2, set("KEY_GM_CURRENT_PLAYER_ID", "5")},
        {2, set("KEY_GM_FIRST_PLAYER_BET", "-1")},
        {2, set("KEY_GM_FIRST_PLAYER_DISTIBUTE", "10")},
        {2, set("KEY_GM_WINNER_CURRENT_GAME", "7")},
        {2, set("KEY_GM_WINNER_LAST_GAME", "7")},
        {2, set("KEY_GM_LAST_PLAYER_ID_BET", "7")},
        {2, set("KEY_GM_COUNT_LAYER_FOLLOW", "5")},
        {0, set("KEY_GM_COUNT_OPEN", "1")},
        {2, set("KEY_CM_IS_PLAYING_0", "false")},
        {3, set("KEY_CM_CARD_RANK_BY_TURN_1", "0")},
        {2, set("KEY_PM_CHIP_TOTAL", "101")},
        {2, set("KEY_PM_CHIP_BET", "21")},
        {2, set("KEY_PM_CHIP_BETTING", "9000")},
        {2, set("KEY_PM_CHIP_BETTING", "10")},
        {1, set("KEY_PM_CHIP_BET", "0")},
        {1, set("KEY_PM_CHIP_BET", "junk")},
        {1, set("KEY_PM_CHIP_BET", "7")},
        {2, set("KEY_CM_CARD_RANK_BY_TURN_1", "99")},
        {2, set("KEY_CM_CARD_SUIT_BY_TURN_1", "4")},
        {2, set("KEY_PM_HISTORY_OPERATION_BY_PLAYER_2", "  8")},
        {2,
         [] {
             // Whose turn it is becomes known during play, so the key is put together when the
             // damage is done.
             store().setBool("KEY_PM_DONE_BY_PLAYER_" + std::to_string(game().getCurrentPlayerId()), true);
         }},
        {2, changeCards([](auto& seat, CardCollection& deck) { deck.add(seat.lastCard); })},
        {2, changeCards([](auto& seat, CardCollection&) { seat.closeCards = CardCollection(1); })},
        {2, changeCards([](auto& seat, CardCollection& deck) {
             // The card moves from the deck to the seat, so no card is there twice, but the seat
             // has one too many.
             seat.openCards.add(deck[0]);
             deck.remove(deck[0]);
         })},
    };
    for (int index = 0; const auto& [turn, damage] : cases) {
        SCOPED_TRACE(index++);
        startHand();
        playUntil([&] { return game().getTurn() == turn && game().isTurnDealt(); });
        leaveTable();
        const ChipType chips = user().chip;
        damage();
        // restart() keeps just what has reached the files, so without this the damage could be
        // lost and the hand would load.
        store().flush();

        restart();
        EXPECT_FALSE(game().loadGame());
        EXPECT_THAT(log.take("game"), testing::ElementsAre(testing::HasSubstr("dropped")));
        // A second restart shows that the refusal itself was stored: the mark stays away and the
        // user's chips are unharmed.
        restart();
        EXPECT_FALSE(stored::readSavedMark());
        EXPECT_EQ(user().chip, chips);
    }
}

} // namespace
} // namespace dizazavaz
