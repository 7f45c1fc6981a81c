/*
 * Checks what is kept of the players between runs: the user's profile, the chips of the seats and
 * the settings, including bad stored values. The tests change something through the managers, call
 * restart() and read it back from the copied store. The second half plays tutorial hands, whose
 * huge sums share the table data with the real game and must not reach the store.
 */
#include "Classes/Game/Manager/TableStore.hpp"
#include "tests/game/manager/HandFixture.hpp"

#include <limits>

namespace dizazavaz {
namespace {

using Seats = HandFixture;
using TutorialHand = HandFixture;

TEST_F(Seats, AFirstStartGivesTheDefaultProfileAndTheFirstHandNewOpponents) {
    EXPECT_EQ(user(), (PlayerData{.chip = 999, .avatar = 1, .name = "Tolvery"}));
    EXPECT_EQ(players().getCoins(), 0);
    EXPECT_EQ(game().getTimePlayed(), 0);

    players().setChipBet(1000);
    players().prepareForNewGame();
    for (unsigned seat = 1; seat < SeatCount; ++seat) {
        // A newcomer brings at least 200 stakes and has paid one, which leaves 199 times 1000. The
        // user has 999, less than the stake, and pays all of it.
        EXPECT_GE(table().seats[seat].chip, 199'000u);
    }
    EXPECT_EQ(user().chip, 0u);
    EXPECT_EQ(table().chipTotal, 5000u) << "the pot counts the full stake of a seat that held less";

    restart();
    EXPECT_EQ(game().getTimePlayed(), 1);
}

// With a stake of 10 the limits are 10 and 1'000'000 chips, and both still count as fitting: seats
// 1 and 3 stay, while 9 and 1'000'001 bring in newcomers. The user is kept whatever the amount. A
// newcomer shows 199 to below 999 stakes because one is already paid.
TEST_F(Seats, OnlyComputerPlayersBelowTheStakeOrAboveAHundredThousandStakesAreReplaced) {
    startHand({5'000'000, Stake, Stake - 1, 1'000'000, 1'000'001});
    const auto isNewcomer = testing::AllOf(testing::Ge(199 * Stake), testing::Lt(999 * Stake));
    EXPECT_EQ(user().chip, 5'000'000 - Stake);
    EXPECT_EQ(table().seats[1].chip, 0u);
    EXPECT_THAT(table().seats[2].chip, isNewcomer);
    EXPECT_EQ(table().seats[3].chip, 1'000'000 - Stake);
    EXPECT_THAT(table().seats[4].chip, isNewcomer);
}

TEST(RandomPlayer, OneDrawDecidesChipsAvatarAndLevel) {
    // One number is scripted for each call, so a call that drew twice would shift the later
    // results. The expected values agree with remainders of the draw: 1603 leaves 3 by 800, on top
    // of 200 stakes, 103 by 500 for the odd chips, and 1 by 6 for the avatar. The same draw gives
    // another level at another stake.
    const support::ScriptedRandom draws({1603, 1603, 4'000'000'000});
    const auto summary = [](const PlayerData& made) { return std::tuple(made.chip, made.avatar, made.type); };
    EXPECT_THAT(summary(spRandomPlayerData(500)), testing::FieldsAre(500 * 203 + 103, 1, 0));
    EXPECT_THAT(summary(spRandomPlayerData(1000)), testing::FieldsAre(1000 * 203 + 603, 1, 1));
    // The result does not fit in 32 bits, so the product must be formed in a wider type.
    EXPECT_THAT(summary(spRandomPlayerData(1'000'000'000)), testing::FieldsAre(200'000'000'000, 4, 2));
}

TEST_F(Seats, TheProfileSurvivesARestartAndTheGrowingFreeChipsDoNot) {
    for (int video = 0; video < 3; ++video) {
        players().giveChipFreeByAds();
    }
    // There are six avatars, so five changes from 1 go over 5 and end at 0.
    for (int change = 0; change < 5; ++change) {
        players().changeAvatar();
    }
    players().changeName("Thảo");
    players().addCoin(30);
    players().addCoin(-8);

    restart();
    // The gifts grow by 50 from 250 within a run; after the restart the next one is 250 again.
    EXPECT_EQ(user(), (PlayerData{.chip = 999 + 250 + 300 + 350, .avatar = 0, .name = "Thảo"}));
    EXPECT_EQ(players().getCoins(), 22);
    EXPECT_EQ(players().getChipFreeByAds(), 250u);
}

// A leading number counts and the text after it is ignored, a hex prefix is understood, and text
// without a number gives 0. A number too large for a signed 64-bit value stops at its maximum.
TEST_F(Seats, ChipTextsAreReadAsSignedNumbersAndNeverBelowZero) {
    const std::pair<const char*, ChipType> cases[] = {
        {"0x10", 16}, {"12 chips", 12}, {"many", 0},
        {"", 0},      {"-5", 0},        {"18446744073709551615", std::numeric_limits<std::int64_t>::max()}};
    for (const auto& [text, chips] : cases) {
        store().setText("KEY_USER_CHIPS", text);
        players().loadData();
        EXPECT_EQ(user().chip, chips) << text;
    }
}

TEST_F(Seats, AStoredChoiceThatDoesNotExistReadsAsItsDefault) {
    const auto read = [](int value) {
        for (const char* key : {"KEY_PM_TYPE_BY_PLAYER_2", "KEY_TIME_SORT", "KEY_CARDS_TYPES",
                                "KEY_USER_AVARTAR", "KEY_GM_TIME_PLAYED"}) {
            store().setInt(key, value);
        }
        // The managers read the settings when they are created, so they are released for the new
        // values to be seen.
        releaseSingletons();
        return std::tuple(table().seats[2].type, game().getMaxTimeComputing(), game().trueName("back.png"),
                          user().avatar);
    };
    // One value goes into five settings with different ranges: 2 fits them all, 3 just the card
    // style and the avatar, 5 the avatar alone.
    EXPECT_THAT(read(2), testing::FieldsAre(2, 30, "2back.png", 2));
    EXPECT_THAT(read(3), testing::FieldsAre(0, 20, "3back.png", 3));
    EXPECT_THAT(read(5), testing::FieldsAre(0, 20, "0back.png", 5));
    for (const int bad : {-1, 6, std::numeric_limits<int>::max()}) {
        EXPECT_THAT(read(bad), testing::FieldsAre(0, 20, "0back.png", 1)) << bad;
        // Even a stored maximum must not wrap to a negative count.
        EXPECT_GT(store().getInt("KEY_GM_TIME_PLAYED"), 0);
    }
}

// The tests have a tutorial running before they call this, so that prepareForNewGame() does not
// work on the real table.
void startTutorialHand(GameManager& game, int index) {
    game.prepareForNewGame();
    game.setGameStatus(PokerGameStatus::Dealing);
    game.startTutorial(index);
}

TEST_F(TutorialHand, LeavesTheRealTableAndItsSavedHandAsTheyWere) {
    startHand();
    playToBetting(2);
    game().saveGame();
    // A copy, because the tutorial overwrites the table data.
    const PlayerMetaData saved = table();
    game().setGameStatus(PokerGameStatus::NoTable);

    game().startTutorial(0);
    startTutorialHand(game(), 0);
    playToEnd();
    EXPECT_EQ(game().getPokerCardType(game().getWinner(), true), PokerCardsType::FourOfAKind);
    EXPECT_GT(user().chip, 1'000'000'000u);
    // Both saves are asked for while the user holds tutorial chips, and must leave the real values
    // in the store.
    players().saveData();
    players().saveAI();

    startTutorialHand(game(), 1);
    playToBetting(1);
    game().saveGame();
    game().gameSaveStatus(false, true);
    game().doOperation(UserSeat, PokerOperation::Fold);
    game().endTutorial();
    // The tutorial is over here, but its hand must not replace the saved one.
    game().saveGame();

    restart();
    ASSERT_TRUE(game().loadGame());
    EXPECT_EQ(table().seats[UserSeat].chip, saved.seats[UserSeat].chip);
    EXPECT_EQ(table().seats[1], saved.seats[1]);
    EXPECT_EQ(table().chipBet, Stake);
}

TEST_F(TutorialHand, ItsBillionsAreNotStoredAfterwardsEither) {
    game().startTutorial(0);
    startTutorialHand(game(), 0);
    playToBetting(1);
    game().endTutorial();
    game().setGameMode(PokerGameMode::NewGame);
    game().saveGame();

    restart();
    EXPECT_FALSE(stored::readSavedMark());
    EXPECT_EQ(user().chip, 999u);
    EXPECT_EQ(table().seats[1].chip, 0u);
    EXPECT_EQ(store().getText("KEY_PM_CHIP_BET"), "1");
}

TEST_F(TutorialHand, AChangeToTheProfileIsStoredAtOnceWithTheRealChips) {
    game().startTutorial(0);
    players().changeName("Lan");
    players().addCoin(5);

    // No save is called before the restart, so the changes must have been written when they were
    // made, with 999 chips and not the tutorial's.
    restart();
    EXPECT_EQ(user(), (PlayerData{.chip = 999, .avatar = 1, .name = "Lan"}));
    EXPECT_EQ(players().getCoins(), 5);
}

TEST_F(TutorialHand, WhatChangedInTheProfileIsKeptAndSavingWorksAgain) {
    game().startTutorial(0);
    players().changeName("Lan");
    players().changeAvatar();
    players().addCoin(5);
    // Chips given during the tutorial belong to the real profile: 999 + 100, and 1 more after its
    // end, make 1100.
    players().changePlayerChip(UserSeat, 100, true);
    game().endTutorial();
    players().changePlayerChip(UserSeat, 1, true);
    ASSERT_EQ(game().getGameMode(), PokerGameMode::NewGame);
    game().saveGame();

    restart();
    EXPECT_EQ(user(), (PlayerData{.chip = 1100, .avatar = 2, .name = "Lan"}));
    EXPECT_EQ(players().getCoins(), 5);
}

} // namespace
} // namespace dizazavaz
