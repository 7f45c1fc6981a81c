#include "platform/stage/storage/SettingsStore.hpp"
#include "tests/support/desktop/RealGame.hpp"

#include <gmock/gmock.h>

#include <csignal>

namespace support {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

class Launcher : public testing::Test {
protected:
    void awaitPicture() const {
        await("a picture", [&] { return display.showsPicture(); });
    }

    std::string stored(std::string_view key) const { return stage::SettingsStore(data.path()).getText(key); }

    static void expectRefusal(RealGame&& game, int status, const std::string& reason) {
        EXPECT_EQ(game.awaitExit(), status);
        EXPECT_THAT(game.errors(), MatchesRegex("Poker Velmora: [^\n]*" + reason + "[^\n]*\n"));
    }

    VirtualDisplay display{RealGame::Width, RealGame::Height};
    TempFolder data;
};

TEST_F(Launcher, ANewcomerClosesTheWindowInAHandAndContinuesItAtTheNextLaunch) {
    RealGame first(data, {"--log", "debug"});
    first.sitDownAsNewcomer(display);
    display.closeWindow();
    ASSERT_EQ(first.awaitExit(), 0);
    ASSERT_EQ(stored("KEY_HAVE_GAME_SAVED"), "true");
    const auto hand = [&] {
        return std::vector{stored("KEY_CM_CARD_CLOSE_0"), stored("KEY_CM_RESIDUALCARDS"),
                           stored("KEY_USER_CHIPS"), stored("KEY_PM_CHIP_TOTAL")};
    };
    const auto left = hand();
    ASSERT_THAT(left, testing::Each(testing::Not("")));

    RealGame second(data, {"--log", "debug"});
    second.continueSavedHand(display);
    second.tryUntil("GameScene::cbBack", [&] { display.pressKey("Escape"); });
    second.signal(SIGINT);
    EXPECT_EQ(second.awaitExit(), 0);
    EXPECT_FALSE(second.hasLogged("GameScene::onNewGame"));
    EXPECT_EQ(stored("KEY_HAVE_GAME_SAVED"), "true");
    EXPECT_EQ(hand(), left);
    EXPECT_THAT(first.errors() + second.errors(), testing::Not(testing::ContainsRegex("\n[WE]/")));
}

TEST_F(Launcher, WithoutASoundDeviceItWarnsOnceAndSavesOnSigterm) {
    RealGame game(data, {}, {"ALSOFT_DRIVERS=alsa", "ALSA_CONFIG_PATH=/dev/null"});
    awaitPicture();
    game.signal(SIGTERM);
    EXPECT_EQ(game.awaitExit(), 0);
    EXPECT_THAT(game.errors(), MatchesRegex("[^\n]*no sound device[^\n]*\n"));
    EXPECT_NE(stored("KEY_USER_CHIPS"), "");
}

TEST_F(Launcher, HelpIsShownAndWhatCannotStartGetsOneLine) {
    RealGame help(data, {"--help"});
    EXPECT_EQ(help.awaitExit(), 0);
    EXPECT_THAT(help.output(), HasSubstr("--data-dir DIR"));

    expectRefusal({data, {"--cỡ"}, {"LC_ALL=C"}}, 2, "Unknown option --cỡ");
    expectRefusal({data, {}, {"DISPLAY="}}, 1, "no display");
    expectRefusal({data, {"--data-dir", "/dev/null/progress"}}, 1, "/dev/null/progress");

    const RealGame running(data, {});
    awaitPicture();
    expectRefusal({data, {}}, 1, data.path());
}

} // namespace
} // namespace support
