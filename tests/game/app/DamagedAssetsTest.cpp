/*
 * Launches the game on a copy of the baked assets in which one file is cut short, spoiled, robbed
 * of a named part or removed, and checks that the player is left somewhere playable with one
 * report in the log. DamagedAssets builds the copy, a Case names the file and the expected report,
 * and Damaged points assetRoot at the copy before the test body launches. Aliases of Damaged give
 * each group of cases a suite name of its own. Tests often repeat the failing action and look at
 * the reports only at the end, so a second line for the same damage fails them.
 */
#include "Classes/Game/Popup/AppRate/AppRateDialog.hpp"
#include "Classes/Game/Popup/AppRate/FeedbackDialog.hpp"
#include "Classes/Game/Popup/DailyGift/DailyGift.hpp"
#include "Classes/Game/Popup/PopupWaitting/PopupWaitting.hpp"
#include "Classes/Game/Popup/Shop/Shop.hpp"
#include "Classes/Game/Scene/GameScene/GameScene.hpp"
#include "Classes/Game/Scene/GameSceneTutorial/GameSceneTutorial.hpp"
#include "Classes/Game/Scene/MainScene/MSComponents/Tournaments/Tournaments.hpp"
#include "Classes/Game/Scene/MainScene/MainScene.hpp"
#include "Classes/Game/Service/Ads/AdsInterface.hpp"
#include "Classes/Game/Service/Config/ConfigInterface.hpp"
#include "Classes/Game/Service/ServiceUtils.hpp"
#include "platform/stage/text/Label.hpp"
#include "platform/stage/ui/EditBox.hpp"
#include "tests/game/home/HomeFixture.hpp"
#include "tests/support/game/GameFixture.hpp"
#include "tests/support/game/TablePlayer.hpp"
#include "tests/support/stage/TempFolder.hpp"

#include <fstream>

namespace dizazavaz {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// CutShort keeps the first half of the file, Junk puts stray bytes in its middle, LacksPart
// renames a quoted name, and Missing leaves no file at all. A Case prints this value as a number,
// so the order here decides what a failing test shows: LacksPart appears as 2.
enum class Damage { CutShort, Junk, LacksPart, Missing };

/// The baked assets, all of them links to the build's files but the damaged one.
class DamagedAssets {
public:
    /// `part` is the quoted name that a lacking part loses: a member's or a key's.
    DamagedAssets(const fs::path& file, Damage damage, const std::string& part = {}) {
        const fs::path baked = support::SteppedGame::bakedAssets();
        // The iterator yields a directory before what lies in it, so the folder for a link exists
        // by the time the link is made.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(baked)) {
            const fs::path copy = folder_.path() / fs::relative(entry.path(), baked);
            if (entry.is_directory()) {
                fs::create_directories(copy);
            } else {
                fs::create_symlink(entry.path(), copy);
            }
        }
        std::ifstream in(baked / file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Removes the link and not the build's file behind it. This has to come before any write,
        // since writing through the link would change the baked assets for whatever runs next. For
        // Damage::Missing no write follows, and the absent name is the damage.
        fs::remove(folder_.path() / file);
        if (damage == Damage::CutShort) {
            folder_.write(file, text.substr(0, text.size() / 2));
        } else if (damage == Damage::Junk) {
            folder_.write(file, text.insert(text.size() / 2, "\x01\xff}junk{"));
        } else if (damage == Damage::LacksPart) {
            const std::string quoted = '"' + part + '"';
            // Adds to the name inside its quotes wherever it occurs. For music the quoted text is
            // 7 characters long, so the insertion falls 6 past its start, before the closing
            // quote, and "music" becomes "music_gone". The search resumes one character further on
            // and cannot stop at the same place again, as the old quoted name no longer stands
            // there. A part that never occurs leaves the text whole, and the test then misses its
            // report.
            for (auto at = text.find(quoted); at != std::string::npos; at = text.find(quoted, at + 1)) {
                text.insert(at + quoted.size() - 1, "_gone");
            }
            folder_.write(file, text);
        }
    }

    std::string root() const { return folder_.path(); }

private:
    // root() hands out a path and not the folder itself, so a fixture keeps the whole object as a
    // member for the length of its test.
    support::TempFolder folder_;
};

// One row of a suite. The part matters to LacksPart alone and is empty in the other rows. The
// reported text may hold more than a file name, as in "GameScene.ccbi: lacks the member
// btnreplay", and may name a file other than the damaged one.
struct Case {
    const char* file;
    Damage damage;
    const char* part;
    const char* reported;                ///< The file that the report names.
    const char* opener = "btn_settings"; ///< For a popup: the side menu's button.
    const char* folder = "design/";      ///< Where the file lies among the assets.
};

// GoogleTest prints a parameter through this operator, so a failure shows its row as, say,
// "Popup/Settings.ccbi 2 music".
std::ostream& operator<<(std::ostream& out, const Case& damaged) {
    return out << damaged.file << " " << static_cast<int>(damaged.damage) << " " << damaged.part;
}

// The copy is built from GetParam() in a member initializer, which works because GoogleTest sets
// the parameter before it constructs the fixture. SetUp runs after that and before the body, so a
// plain launch already meets the damage. A body may still choose another root between two
// launches.
class Damaged : public support::HomeFixture, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override { assetRoot = damagedRoot(); }

    std::string damagedRoot() const { return assets_.root(); }

    // Takes the reports, so a second call in one test counts only what came since the first. The
    // size is asserted because front() must not be read from an empty list. The assertion leaves
    // this helper alone, and the calling test goes on.
    void expectOneReportOf(const char* file) {
        const auto reports = takeReports();
        ASSERT_EQ(reports.size(), 1u) << testing::PrintToString(reports);
        EXPECT_THAT(reports.front(), HasSubstr(file));
    }

    /// Where the player stays, it still takes taps.
    void expectToTap(const char* name) {
        // Being within reach does not yet mean taking taps: a button may lie in the open and still
        // be switched off after a failed entry, so both are checked.
        EXPECT_NE(reachable(name), nullptr) << name;
        EXPECT_TRUE(takesTaps(*find(name))) << name;
    }

private:
    DamagedAssets assets_{std::string(GetParam().folder) + GetParam().file, GetParam().damage,
                          GetParam().part};
};

using DamagedTable = Damaged;

// Both attempts come before the only look at the reports, so two failures to enter the table must
// give one line. The chips are read from the committed store after quit(), which shows that no
// stake was saved for a table that never opened.
TEST_P(DamagedTable, IsReportedOnceAndTheChooserStaysWithTheChipsAsTheyWere) {
    store({{"KEY_USER_CHIPS", "50000"}});
    launchToMenu();
    tap("btn_play");
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap("btn_tournament_1");
        advance(1.5f);
        ASSERT_EQ(find<GameScene>(), nullptr);
        expectToTap("btn_tournament_1");
    }
    expectOneReportOf(GetParam().reported);
    quit();
    EXPECT_EQ(committed().at("KEY_USER_CHIPS"), "50000");
}

// Table.ccbi is the damaged file in the first three rows, yet where a member or a part is gone the
// expected line names GameScene.ccbi, the layout that needs it. Only the file that is cut short is
// named itself.
INSTANTIATE_TEST_SUITE_P(, DamagedTable,
                         testing::Values(Case{"GameScene/Table.ccbi", Damage::CutShort, "", "Table.ccbi"},
                                         Case{"GameScene/Table.ccbi", Damage::LacksPart, "btnreplay",
                                              "GameScene.ccbi: lacks the member btnreplay"},
                                         Case{"GameScene/Table.ccbi", Damage::LacksPart, "betinfomation",
                                              "GameScene.ccbi: lacks the part super/betinfomation"},
                                         Case{"GameScene/GameScene.ccbi", Damage::Missing, "",
                                              "GameScene.ccbi"}));

TEST_P(DamagedTable, LeavesASavedHandForTheNextTry) {
    // Replaces the root that SetUp chose, because a hand has to be under way on whole assets
    // before there is one to save.
    assetRoot = bakedAssets();
    launchToMenu();
    tap("btn_play");
    tap("btn_tournament_0");
    ASSERT_TRUE(
        advanceUntil([] { return GameManager::getInstance()->getGameStatus() == PokerGameStatus::Playing; }));
    quit();

    // The store is kept and only the assets change. The table fails to open, and the hand must
    // still count as saved afterwards: an entry that dropped it before the scene was complete
    // would lose it for the player.
    assetRoot = damagedRoot();
    launchToMenu();
    tap("btn_play");
    tap("btn_yes");
    advance(1.5f);
    ASSERT_EQ(find<GameScene>(), nullptr);
    expectToTap("btn_play");
    EXPECT_TRUE(GameManager::getInstance()->checkGameSaved());
    expectOneReportOf(GetParam().reported);
}

using DamagedTutorial = Damaged;

TEST_P(DamagedTutorial, GivesThePlayerTheirOwnChipsAndGameBackWhereverItIsStarted) {
    // Looks into the managers and not at the screen. Chips, mode and number of seats are shared
    // state, and an entry that set them for the tutorial and then failed would carry them into the
    // player's own game.
    const auto expectOwnGame = [] {
        GameManager& game = *GameManager::getInstance();
        EXPECT_EQ(find<GameScene>(), nullptr);
        EXPECT_EQ(PlayerManager::getInstance()->getMetaDataForRead()->seats[UserSeat].chip, 50'000);
        EXPECT_NE(game.getGameMode(), PokerGameMode::Tutorial);
        EXPECT_EQ(game.getMaxPlayerInGame(), SeatCount);
    };
    store({{"KEY_USER_CHIPS", "50000"}});
    // launch() and not launchToMenu(), as the offer is itself the first of the two ways into the
    // tutorial. The button under the rules is the second.
    launch();
    tap("btn_yes"); // The offer to a newcomer
    advance(1.5f);
    expectOwnGame();

    tap("btn_tutorial");
    tap("btn_play"); // Practice, under the rules
    advance(1.5f);
    expectOwnGame();
    expectOneReportOf(GetParam().reported);
    EXPECT_EQ(committed().at("KEY_USER_CHIPS"), "50000");

    // Only the tutorial's table was damaged: the player's own is theirs.
    tap("btn_close");
    tap("btn_play");
    tap("btn_tournament_1");
    // The run that failed twice to enter the tutorial now has to open the ordinary table, with a
    // bet that the player's own 50,000 chips can cover.
    ASSERT_TRUE(advanceUntil([] { return find<GameScene>() != nullptr; }));
    EXPECT_LE(PlayerManager::getInstance()->getMetaDataForRead()->chipBet, 50'000);
}

INSTANTIATE_TEST_SUITE_P(, DamagedTutorial,
                         testing::Values(Case{"GameScene/GameSceneTutorial.ccbi", Damage::CutShort, "",
                                              "GameSceneTutorial.ccbi"}));

using DamagedPopup = Damaged;

// The opener comes from the row, so one body serves popups behind different buttons. No Popup may
// be found at all, which also rules out a half-built one left in the scene.
TEST_P(DamagedPopup, IsReportedOnceAndTheMenuStaysAsItWas) {
    launchToMenu();
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap("btn_menu");
        tap(GetParam().opener);
        advance(1);
        ASSERT_EQ(find<Popup>(), nullptr);
        expectToTap("btn_play");
    }
    expectOneReportOf(GetParam().reported);
}

// A row can harm a file that the popup merely uses: a broken SettingsSwitch.ccbi keeps the
// settings shut just as a broken Settings.ccbi does. Rows that name no opener go through
// btn_settings, and the shop's rows give btn_shop.
INSTANTIATE_TEST_SUITE_P(
    , DamagedPopup,
    testing::Values(Case{"Popup/Settings.ccbi", Damage::CutShort, "", "Settings.ccbi"},
                    Case{"Popup/Settings.ccbi", Damage::LacksPart, "music",
                         "Settings.ccbi: lacks the part dialog_settings/music"},
                    Case{"Popup/SettingsSwitch.ccbi", Damage::CutShort, "", "SettingsSwitch.ccbi"},
                    Case{"Popup/Settings.ccbi", Damage::Missing, "", "Settings.ccbi"},
                    // The chips on the player's plate.
                    Case{"common/Amount.ccbi", Damage::Missing, "", "Amount.ccbi"},
                    // The amounts on the shop's counters.
                    Case{"common/Caption.ccbi", Damage::Missing, "", "Caption.ccbi", "btn_shop"},
                    Case{"common/CounterAmount.ccbi", Damage::Missing, "", "CounterAmount.ccbi",
                         "btn_shop"}));

// Members that a file may leave out: the screen is entered without them, and the file is reported once.

using WithoutAnOptionalMember = Damaged;

TEST_P(WithoutAnOptionalMember, TheShopIsEnteredWithItsWaitingOverlay) {
    launchToMenu();
    tap("btn_menu");
    tap("btn_shop");
    advance(1);
    ASSERT_NE(find<Shop>(), nullptr);
    auto* waiting = find<PopupWaitting>();
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->isVisible());
    // The layout has lost confirm_title, so this call has to come through without that member. The
    // overlay is hidden at this point, and its text must not turn up anywhere on the screen.
    waiting->setTitle("Wait");
    EXPECT_FALSE(shows("Wait"));
    expectOneReportOf(GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(Waiting, WithoutAnOptionalMember,
                         testing::Values(Case{"Popup/PopupWaiting.ccbi", Damage::LacksPart, "confirm_title",
                                              "PopupWaiting.ccbi: lacks the member confirm_title"}));

using ChooserWithoutAnOptionalMember = Damaged;

TEST_P(ChooserWithoutAnOptionalMember, TheHomeScreenIsEnteredAndTheChooserLeadsToTheTable) {
    store({{"KEY_USER_CHIPS", "50000"}});
    launchToMenu();
    tap("btn_play");
    tap("btn_tournament_1");
    EXPECT_TRUE(advanceUntil([] { return find<GameScene>() != nullptr; }, 5));
    expectOneReportOf(GetParam().reported);
}

// The chooser can do without dim and title. DamagedHome takes btn_tournament_3 from the same file,
// and there the game ends, so it is the member that decides between the two outcomes and not the
// file.
INSTANTIATE_TEST_SUITE_P(, ChooserWithoutAnOptionalMember,
                         testing::Values(Case{"MainScene/Tournaments.ccbi", Damage::LacksPart, "dim",
                                              "lacks the member dim"},
                                         Case{"MainScene/Tournaments.ccbi", Damage::LacksPart, "title",
                                              "lacks the member title"}));

using TutorialWithoutAnOptionalMember = Damaged;

TEST_P(TutorialWithoutAnOptionalMember, TheTutorialTableIsEnteredAndTeachesTheFirstTurn) {
    launchToMenu();
    support::TablePlayer user(*this);
    user.startTutorial();
    ASSERT_NE(find<GameSceneTutorial>(), nullptr);
    user.playUntil([] { return find("tutorial_0")->isShown(); });
    // Two taps at a fixed point, half a second apart, go through the pages that come before the
    // turn. Only then is btnpush tapped, and the hint has to be gone after it.
    for (int page = 0; page < 2; ++page) {
        tap(stage::Vec2{300, 260});
        advance(0.5f);
    }
    tap("btnpush");
    advance(0.5f);
    EXPECT_FALSE(find("tutorial_0")->isShown());
    expectOneReportOf(GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(, TutorialWithoutAnOptionalMember,
                         testing::Values(Case{"GameScene/GameSceneTutorial.ccbi", Damage::LacksPart,
                                              "handtutorial", "lacks the member handtutorial"},
                                         Case{"GameScene/GameSceneTutorial.ccbi", Damage::LacksPart,
                                              "tutorial", "lacks the member tutorial"}));

using RatingWithoutAnOptionalMember = Damaged;

TEST_P(RatingWithoutAnOptionalMember, TheDialogsAreShownAndSendTheFeedback) {
    launchToMenu();
    tap("btn_menu");
    tap("btn_rate");
    advance(0.5f);
    ASSERT_NE(find<AppRateDialog>(), nullptr);
    // The star leads from AppRateDialog to FeedbackDialog, so one body passes through both layouts
    // while each row harms one of them. The single mail at the end shows that the whole chain
    // works without the member.
    tap("starDisable2");
    advance(0.5f);
    ASSERT_NE(find<FeedbackDialog>(), nullptr);
    tap(*find<stage::EditBox>());
    type("Ok");
    tap("btn_send");
    advance(0.5f);
    EXPECT_EQ(host.takeTexts("Platform_sendMail").size(), 1u);
    expectOneReportOf(GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(, RatingWithoutAnOptionalMember,
                         testing::Values(Case{"Popup/AppRateDialog.ccbi", Damage::LacksPart, "starEnable2",
                                              "lacks the member starEnable2"},
                                         Case{"Popup/FeedbackDialog.ccbi", Damage::LacksPart,
                                              "placeHolderText", "lacks the member placeHolderText"}));

using DamagedQuestion = Damaged;

TEST_P(DamagedQuestion, LeavesTheNoticeAndTheQuestionOutInOneLine) {
    store({{"KEY_GM_TIME_PLAYED", "0"}}); // A newcomer, whom the offer of the tutorial cannot hold up.
    launchToMenu();
    expectToTap("btn_menu");
    expectOneReportOf(GetParam().reported);
    // The first run's report has been taken by now. The new launch meets the same damage and
    // reports it again, so the check at the end expects one line from the second run by itself.
    kill();

    launchToMenu();
    endAdsWith(qo::ads::AdResult::Canceled);
    // A canceled ad would call for the notice, and the back key for the question about leaving.
    // Both boxes need the damaged button, so neither may appear, and the menu has to stay usable
    // after each round.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tapAndWait("btn_free_gold");
        EXPECT_FALSE(says("confirm_title_no_ads"));
        backAndWait();
        EXPECT_FALSE(asksToExit());
        expectToTap("btn_play");
    }
    // A question that could not be shown must not be taken for a yes.
    EXPECT_FALSE(engine().hasEnded());
    expectOneReportOf(GetParam().reported);
}

// The buttons of the boxes.
INSTANTIATE_TEST_SUITE_P(
    , DamagedQuestion,
    testing::Values(Case{"common/GreenButton.ccbi", Damage::Missing, "", "GreenButton.ccbi"},
                    Case{"common/GreenButton.ccbi", Damage::CutShort, "", "GreenButton.ccbi"},
                    Case{"common/GreenButton.ccbi", Damage::Junk, "", "GreenButton.ccbi"}));

using DamagedGifts = Damaged;

// Unlike those of DamagedPopup, this popup opens in spite of the damage. Two openings of thirty
// cells make sixty uses of the file, and one report has to stand for them all. The expected text
// says fontSize_gone because it names the key as LacksPart left it.
TEST_P(DamagedGifts, AreShownAndReportedOnceForAllTheirCells) {
    launchToMenu();
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap("btn_gift");
        advance(1);
        ASSERT_NE(find<DailyGift>(), nullptr);
        pressBack();
        advance(1);
    }
    expectOneReportOf(GetParam().reported);
}

// A key of a file that the popup includes thirty times.
INSTANTIATE_TEST_SUITE_P(, DamagedGifts,
                         testing::Values(Case{"DailyGift/DailyGiftComponents/GiftCell.ccbi",
                                              Damage::LacksPart, "fontSize",
                                              "GiftCell.ccbi: KVText.fontSize_gone"}));

using DamagedHome = Damaged;

TEST_P(DamagedHome, EndsTheGameUnableInOneLineAndSaves) {
    store({{"KEY_USER_CHIPS", "777"}});
    // start() and not launchToMenu(), since the menu never comes on these assets. The wait ends
    // with the engine, and the log under "game" must then be empty, so that the report alone
    // explains the end.
    start();
    ASSERT_TRUE(advanceUntil([this] { return engine().hasEnded(); }, 5));
    EXPECT_TRUE(engine().wasUnable());
    expectOneReportOf(GetParam().reported);
    EXPECT_THAT(log.take("game"), ElementsAre());
    EXPECT_EQ(committed().at("KEY_USER_CHIPS"), "777");
    EXPECT_TRUE(committed().contains("KEY_SPIN_COMPLETED")); // Only a save writes it.
}

INSTANTIATE_TEST_SUITE_P(
    , DamagedHome,
    testing::Values(Case{"MainScene/MainScene.ccbi", Damage::CutShort, "", "MainScene.ccbi"},
                    Case{"MainScene/Tournaments.ccbi", Damage::LacksPart, "btn_tournament_3",
                         "Tournaments.ccbi: lacks the member btn_tournament_3"}));

using DamagedInUse = Damaged;

/// Every label that is shown has a face to draw its letters with.
bool drawsEveryText() {
    // Stays false from the first label that fails, as each result is joined to the one before. A
    // capital A stands for all letters, so this tells whether there is a usable face and not
    // whether it has every sign. With no label on the screen the answer is true.
    bool draws = true;
    support::SteppedGame::scene().forEachInDrawOrder([&](stage::Node& node) {
        if (const auto* label = dynamic_cast<const stage::Label*>(&node);
            label != nullptr && node.isShown()) {
            draws = draws && label->canDraw(U'A');
        }
    });
    return draws;
}

// The same assets are used again and again, in two visits to the popup and in two showdowns at the
// table, so a loader that reported the broken file at each use would be caught. The texts are
// checked in both places.
TEST_P(DamagedInUse, IsReportedOnceHoweverOftenItIsUsedAndTheTextsAreDrawn) {
    store({{"KEY_USER_CHIPS", "5000000"}});
    launchToMenu();
    for (int visit = 0; visit < 2; ++visit) {
        tap("btn_task");
        advance(1);
        EXPECT_TRUE(drawsEveryText());
        tap("btn_close");
        advance(1);
    }
    support::TablePlayer user(*this);
    user.sitDown();
    for (int showdown = 0; showdown < 2; ++showdown) {
        user.playUntil([] { return GameManager::getInstance()->getGameStatus() == PokerGameStatus::Over; });
        advance(4.1f);
        EXPECT_TRUE(drawsEveryText());
        tap("btnreplay");
    }
    expectOneReportOf(GetParam().reported);
}

/// A file that no layout names: the report names the file itself.
Case inUse(const char* file, Damage damage, const char* folder) {
    // The opener is empty because the test for these rows never reads it. The folder replaces the
    // default: inUse("result.json", Damage::CutShort, "spine/") harms spine/result.json and
    // expects result.json in the report.
    return {file, damage, "", file, "", folder};
}

INSTANTIATE_TEST_SUITE_P(, DamagedInUse,
                         testing::Values(inUse("common_en.plist", Damage::CutShort, "auto/resources-ipadhd/"),
                                         inUse("preload_1.plist", Damage::CutShort, "auto/resources-ipadhd/"),
                                         inUse("button-click.mp3", Damage::Missing, "audio/"),
                                         inUse("result.json", Damage::CutShort, "spine/"),
                                         inUse("MyriadPro-Regular.ttf", Damage::Missing, "fonts/"),
                                         inUse("MyriadPro-Regular.ttf", Damage::CutShort, "fonts/"),
                                         inUse("MyriadPro-BoldCond.ttf", Damage::CutShort, "fonts/")));

class DamagedDictionary : public support::GameFixture {
protected:
    void SetUp() override { assetRoot = assets_.root(); }

private:
    DamagedAssets assets_{"configs/en.lproj/strings.plist", Damage::CutShort};
};

TEST_F(DamagedDictionary, IsReportedOnceAndTheOtherLanguageSpeaksForIt) {
    launchToMenu();
    tap("btn_menu");
    tap("btn_settings");
    advance(1);
    const auto reports = takeReports();
    ASSERT_EQ(reports.size(), 1u) << testing::PrintToString(reports);
    EXPECT_THAT(reports.front(), HasSubstr("en.lproj/strings.plist"));
    // The placeholder must not stand in for texts of the broken English dictionary, and the title
    // of the settings has to be the Vietnamese one.
    EXPECT_FALSE(shows("{null}"));
    EXPECT_TRUE(shows("Cài đặt")) << testing::PrintToString(shownTexts());
}

// The kind of damage is the whole parameter, as the file is fixed. "networks" is passed along with
// each kind, but DamagedAssets looks at it for LacksPart only.
class DamagedAdsDocument : public support::GameFixture, public testing::WithParamInterface<Damage> {
protected:
    void SetUp() override { assetRoot = assets_.root(); }

private:
    DamagedAssets assets_{AdConfigAsset, GetParam(), "networks"};
};

TEST_P(DamagedAdsDocument, IsReportedOnceAndTheGameGoesOnWithoutAds) {
    launchToMenu();
    const auto errors = log.take(stage::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    EXPECT_THAT(errors.front(), HasSubstr(AdConfigAsset));

    // Stays empty until the callback runs. An empty optional equals no result, so the comparison
    // below also fails when the callback never comes.
    std::optional<qo::ads::AdResult> result;
    ServiceUtils::getAds()->showRewardedVideoAd([&](qo::ads::AdResult outcome) { result = outcome; });
    advance(0.1f);
    EXPECT_EQ(result, qo::ads::AdResult::NotInitialized);
}

INSTANTIATE_TEST_SUITE_P(, DamagedAdsDocument,
                         testing::Values(Damage::CutShort, Damage::LacksPart, Damage::Missing));

} // namespace
} // namespace dizazavaz
