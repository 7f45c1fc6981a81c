/*
 * Runs the real game as a process of its own against a virtual display and a temporary data
 * folder. The tests judge it from outside, by its exit status, its error output and the settings
 * it leaves on disk. Waits for a picture or a log line keep test and game in step, since the game
 * runs at its own pace.
 */
#include "platform/stage/storage/SettingsStore.hpp"
#include "tests/support/desktop/RealGame.hpp"
#include "tests/support/stage/MuteServer.hpp"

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

    // Opens the store anew at each call, so it reads what the game has written by now and keeps
    // nothing from an earlier look.
    std::string stored(std::string_view key) const { return stage::SettingsStore(data.path()).getText(key); }

    std::vector<std::string> storedHand() const {
        return {stored("KEY_CM_CARD_CLOSE_0"), stored("KEY_CM_RESIDUALCARDS"), stored("KEY_USER_CHIPS"),
                stored("KEY_PM_CHIP_TOTAL")};
    }

    /// Sits down, and closes the window in the hand.
    std::vector<std::string> leaveAHand() const {
        RealGame game(data, {"--log", "debug"});
        game.sitDownAsNewcomer(display);
        display.closeWindow();
        EXPECT_EQ(game.awaitExit(), 0);
        EXPECT_EQ(stored("KEY_HAVE_GAME_SAVED"), "true");
        // A log line opens with the letter of its level and a slash, so this finds a warning or an
        // error on any line but the first.
        EXPECT_THAT(game.errors(), testing::Not(testing::ContainsRegex("\n[WE]/")));
        return storedHand();
    }

    static void expectRefusal(RealGame&& game, int status, const std::string& reason) {
        EXPECT_EQ(game.awaitExit(), status);
        // The pattern has to match the whole output, so a second line fails it. The reason is read
        // as a regular expression too.
        EXPECT_THAT(game.errors(), MatchesRegex("Poker Velmora: [^\n]*" + reason + "[^\n]*\n"));
    }

    VirtualDisplay display{RealGame::Width, RealGame::Height};
    TempFolder data;
};

TEST_F(Launcher, ANewcomerClosesTheWindowInAHandAndContinuesItAtTheNextLaunch) {
    const auto left = leaveAHand();
    // Without this, two hands of empty texts would compare as equal below.
    ASSERT_THAT(left, testing::Each(testing::Not("")));

    RealGame second(data, {"--log", "debug"});
    second.continueSavedHand(display);
    // Presses the key until the log shows that the game took it, so the signal arrives after that.
    second.tryUntil("GameScene::cbBack", [&] { display.pressKey("Escape"); });
    second.signal(SIGINT);
    EXPECT_EQ(second.awaitExit(), 0);
    EXPECT_FALSE(second.hasLogged("GameScene::onNewGame"));
    EXPECT_EQ(stored("KEY_HAVE_GAME_SAVED"), "true");
    EXPECT_EQ(storedHand(), left);
    EXPECT_THAT(second.errors(), testing::Not(testing::ContainsRegex("\n[WE]/")));
}

TEST_F(Launcher, ALostDisplaySavesAContinuedHandAndSaysSoInOneLine) {
    const auto left = leaveAHand();
    ASSERT_THAT(left, testing::Each(testing::Not("")));
    const std::pair<void (VirtualDisplay::*)() const, std::string> losses[] = {
        // Whichever of the window's requests comes first after it is gone names the error.
        {&VirtualDisplay::destroyWindow, "The window was lost \\(Bad(Drawable|Window)[^\n]*\\)"},
        {&VirtualDisplay::disconnectWindow, "The connection to the display was lost"},
    };
    for (const auto& [lose, cause] : losses) {
        // Both rounds continue the same hand, so the first has to save it unchanged for the
        // second.
        RealGame game(data, {"--log", "debug"});
        game.continueSavedHand(display);
        (display.*lose)();
        EXPECT_EQ(game.awaitExit(), 1) << cause;
        // Between the lines of the debug log, which has no warning.
        EXPECT_THAT(game.errors(), MatchesRegex("([DI]/[^\n]*\n)*Poker Velmora: " + cause +
                                                ", and the game was saved\n([DI]/[^\n]*\n)*"));
        ASSERT_EQ(stored("KEY_HAVE_GAME_SAVED"), "true") << cause; // Else the next round waits in vain.
        EXPECT_EQ(storedHand(), left) << cause;
    }
}

TEST_F(Launcher, WithoutASoundDeviceItWarnsOnceAndSavesOnSigterm) {
    RealGame game(data, {}, {"SDL_AUDIODRIVER=alsa", "ALSA_CONFIG_PATH=/dev/null"});
    awaitPicture();
    game.awaitLog("no sound device"); // Said once the window is open, as the device is looked for.
    game.signal(SIGTERM);
    EXPECT_EQ(game.awaitExit(), 0);
    EXPECT_THAT(game.errors(), MatchesRegex("[^\n]*no sound device[^\n]*\n"));
    EXPECT_NE(stored("KEY_USER_CHIPS"), "");
}

// As the soak and the benchmarks run it, so that their figures are the game's.
TEST_F(Launcher, TheGameHasOneHeapForAllItsThreads) {
    RealGame game(data, {});
    awaitPicture();
    EXPECT_THAT(game.environment("GLIBC_TUNABLES"), testing::Optional(HasSubstr("glibc.malloc.arena_max=1")));
    game.signal(SIGTERM);
    EXPECT_EQ(game.awaitExit(), 0);
}

TEST_F(Launcher, ASoundServerThatNeverAnswersHoldsUpNeitherTheWindowNorTheEnd) {
    const MuteServer server;
    RealGame game(data, {}, {"SDL_AUDIODRIVER=", "PULSE_SERVER=" + server.address()});
    awaitPicture();
    // Without this wait the check below could come before the game had turned to the sound server
    // at all.
    await("the sound server's connection", [&] { return server.connections() > 0; });
    EXPECT_TRUE(server.isHeld()); // The picture came while the sound still waited.
    game.signal(SIGTERM);
    EXPECT_EQ(game.awaitExit(), 0);
    EXPECT_NE(stored("KEY_USER_CHIPS"), "");
}

TEST_F(Launcher, HelpIsShownAndWhatCannotStartGetsOneLine) {
    RealGame help(data, {"--help"});
    EXPECT_EQ(help.awaitExit(), 0);
    EXPECT_THAT(help.output(), HasSubstr("--data-dir DIR"));

    // A wrong option ends with 2, a start that fails with 1. The option has a letter outside
    // ASCII, which must come through whole even in the C locale.
    expectRefusal({data, {"--cỡ"}, {"LC_ALL=C"}}, 2, "Unknown option --cỡ");
    expectRefusal({data, {}, {"DISPLAY="}}, 1, "no display");
    // /dev/null is no folder, so nothing can be created below it.
    expectRefusal({data, {"--data-dir", "/dev/null/progress"}}, 1, "/dev/null/progress");

    const RealGame running(data, {});
    // The first game must have its window before the second starts, so that the folder is already
    // in use.
    awaitPicture();
    expectRefusal({data, {}}, 1, data.path());
}

} // namespace
} // namespace support
