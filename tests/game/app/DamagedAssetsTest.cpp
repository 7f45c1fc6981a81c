#include "Classes/Game/Popup/Settings/Settings.hpp"
#include "Classes/Game/Scene/GameScene/GameScene.hpp"
#include "Classes/Game/Scene/MainScene/MainScene.hpp"
#include "tests/support/game/GameFixture.hpp"
#include "tests/support/stage/TempFolder.hpp"

#include <fstream>

namespace dizazavaz {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Damage { CutShort, LacksPart, Missing };

/// The baked assets, all of them links to the build's files but the damaged one.
class DamagedAssets {
public:
    /// `part` is the quoted name that a lacking part loses.
    DamagedAssets(const fs::path& file, Damage damage, const std::string& part = {}) {
        const fs::path baked = support::SteppedGame::bakedAssets();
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
        fs::remove(folder_.path() / file);
        if (damage == Damage::CutShort) {
            folder_.write(file, text.substr(0, text.size() / 2));
        } else if (damage == Damage::LacksPart) {
            const std::string quoted = '"' + part + '"';
            for (auto at = text.find(quoted); at != std::string::npos; at = text.find(quoted, at + 1)) {
                text.insert(at + quoted.size() - 1, "_gone");
            }
            folder_.write(file, text);
        }
    }

    std::string root() const { return folder_.path(); }

private:
    support::TempFolder folder_;
};

struct Case {
    const char* file;
    Damage damage;
    const char* part;
    const char* reported; ///< The file that the report names.
};

std::ostream& operator<<(std::ostream& out, const Case& damaged) {
    return out << damaged.file << " " << static_cast<int>(damaged.damage) << " " << damaged.part;
}

class Damaged : public support::GameFixture, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override { assetRoot = damagedRoot(); }

    std::string damagedRoot() const { return assets_.root(); }

    void expectOneReportOf(const char* file) {
        const auto reports = takeReports();
        ASSERT_EQ(reports.size(), 1u) << testing::PrintToString(reports);
        EXPECT_THAT(reports.front(), HasSubstr(file));
    }

    /// Where the player stays, it still takes taps.
    void expectToTap(const char* name) {
        EXPECT_NE(reachable(name), nullptr) << name;
        EXPECT_TRUE(takesTaps(*find(name))) << name;
    }

private:
    DamagedAssets assets_{std::string("design/") + GetParam().file, GetParam().damage, GetParam().part};
};

using DamagedTable = Damaged;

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

INSTANTIATE_TEST_SUITE_P(, DamagedTable,
                         testing::Values(Case{"GameScene/Table.ccbi", Damage::CutShort, "", "Table.ccbi"},
                                         Case{"GameScene/Table.ccbi", Damage::LacksPart, "btnreplay",
                                              "GameScene.ccbi: lacks the member btnreplay"},
                                         Case{"GameScene/Table.ccbi", Damage::LacksPart, "betinfomation",
                                              "GameScene.ccbi: lacks the part super/betinfomation"},
                                         Case{"GameScene/GameScene.ccbi", Damage::Missing, "",
                                              "GameScene.ccbi"}));

TEST_P(DamagedTable, LeavesASavedHandForTheNextTry) {
    assetRoot = bakedAssets();
    launchToMenu();
    tap("btn_play");
    tap("btn_tournament_0");
    ASSERT_TRUE(
        advanceUntil([] { return GameManager::getInstance()->getGameStatus() == PokerGameStatus::Playing; }));
    quit();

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
    const auto expectOwnGame = [] {
        GameManager& game = *GameManager::getInstance();
        EXPECT_EQ(find<GameScene>(), nullptr);
        EXPECT_EQ(PlayerManager::getInstance()->getMetaDataForRead()->seats[UserSeat].chip, 50'000);
        EXPECT_NE(game.getGameMode(), PokerGameMode::Tutorial);
        EXPECT_EQ(game.getMaxPlayerInGame(), SeatCount);
    };
    store({{"KEY_USER_CHIPS", "50000"}});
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
    ASSERT_TRUE(advanceUntil([] { return find<GameScene>() != nullptr; }));
    EXPECT_LE(PlayerManager::getInstance()->getMetaDataForRead()->chipBet, 50'000);
}

INSTANTIATE_TEST_SUITE_P(, DamagedTutorial,
                         testing::Values(Case{"GameScene/GameSceneTutorial.ccbi", Damage::CutShort, "",
                                              "GameSceneTutorial.ccbi"}));

using DamagedPopup = Damaged;

TEST_P(DamagedPopup, IsReportedOnceAndTheMenuStaysAsItWas) {
    launchToMenu();
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap("btn_menu");
        tap("btn_settings");
        advance(1);
        ASSERT_EQ(find<Settings>(), nullptr);
        expectToTap("btn_play");
    }
    expectOneReportOf(GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(, DamagedPopup,
                         testing::Values(Case{"Popup/Settings.ccbi", Damage::CutShort, "", "Settings.ccbi"},
                                         Case{"Popup/Settings.ccbi", Damage::LacksPart, "music",
                                              "Settings.ccbi: lacks the part dialog_settings/music"},
                                         Case{"Popup/SettingsSwitch.ccbi", Damage::CutShort, "",
                                              "SettingsSwitch.ccbi"},
                                         Case{"Popup/Settings.ccbi", Damage::Missing, "", "Settings.ccbi"}));

using DamagedHome = Damaged;

TEST_P(DamagedHome, EndsTheGameInOneLineAndSaves) {
    store({{"KEY_USER_CHIPS", "777"}});
    start();
    ASSERT_TRUE(advanceUntil([this] { return engine().hasEnded(); }, 5));
    const auto reports = takeReports();
    ASSERT_EQ(reports.size(), 1u) << testing::PrintToString(reports);
    EXPECT_THAT(reports.front(), HasSubstr(GetParam().reported));
    EXPECT_THAT(log.take("game"), ElementsAre(HasSubstr("The home screen cannot be built")));
    EXPECT_EQ(committed().at("KEY_USER_CHIPS"), "777");
    EXPECT_TRUE(committed().contains("KEY_SPIN_COMPLETED")); // Only a save writes it.
}

INSTANTIATE_TEST_SUITE_P(
    , DamagedHome,
    testing::Values(Case{"MainScene/MainScene.ccbi", Damage::CutShort, "", "MainScene.ccbi"},
                    Case{"MainScene/Tournaments.ccbi", Damage::LacksPart, "btn_tournament_3",
                         "Tournaments.ccbi: lacks the member btn_tournament_3"}));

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
    EXPECT_FALSE(shows("{null}"));
    EXPECT_TRUE(shows("Cài đặt")) << testing::PrintToString(shownTexts());
}

} // namespace
} // namespace dizazavaz
