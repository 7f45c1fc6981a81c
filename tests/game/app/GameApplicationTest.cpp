/*
 * Starts, suspends and restarts the application on the fixture's host, which can answer the
 * platform's calls or hold an answer back. The tests follow a launch in its order: the launch
 * scene applies the stored switches and gives way after a second, saving waits for the services,
 * and a second launch in the same process goes on from the committed store.
 */
#include "Classes/App/LauchScene.hpp"
#include "platform/stage/audio/Audio.hpp"
#include "tests/support/game/GameFixture.hpp"

namespace dizazavaz {
namespace {

using support::Answer;
using testing::Contains;
using testing::Key;
using testing::Not;
using testing::SizeIs;
using Application = support::GameFixture;

TEST_F(Application, TheLaunchSceneStaysForASecondAndAppliesTheStoredSwitches) {
    store({{"KEY_MUSIC_STATUS", "false"}, {"KEY_AUTO_LOGIN", "true"}});
    start();
    ASSERT_TRUE(advanceUntil([] { return find<LauchScene>() != nullptr; }, 2));

    EXPECT_EQ(stage::Audio::current().musicVolume(), 0);
    EXPECT_EQ(stage::Audio::current().effectsVolume(), 1);
    EXPECT_THAT(host.takeTexts("PlayBridgeLogIn"), SizeIs(1));
    EXPECT_THAT(host.takeTraffic("NotificationBridgeClearAll"), SizeIs(1));
    // The two steps bracket the second: the scene still stands after 0.9 and is gone by 1.1.
    advance(0.9f);
    EXPECT_NE(find<LauchScene>(), nullptr);
    advance(0.2f);
    EXPECT_EQ(find<LauchScene>(), nullptr);
}

TEST_F(Application, TheBackgroundSavesOnlyOnceTheServicesAreUp) {
    // Held back until release(), this answer keeps the services from being up, so the first trip
    // to the background must commit no chips.
    host.answer("FirebaseCrashlyticsBridgeInitialize", Answer::reply("true").late());
    start();
    advance(1);
    engine().enterBackground();
    EXPECT_THAT(committed(), Not(Contains(Key("KEY_USER_CHIPS"))));

    engine().enterForeground();
    host.release();
    ASSERT_TRUE(advanceUntil([] { return find<LauchScene>() != nullptr; }, 2));
    engine().enterBackground();
    for (const char* key : {"KEY_USER_CHIPS", "KEY_KEY", "KEY_TASK_INDEX_4"}) {
        EXPECT_THAT(committed(), Contains(Key(key)));
    }
}

TEST_F(Application, StartsAgainInTheSameProcessWithWhatWasCommitted) {
    launch();
    const stage::Image first = screenshot();
    kill();
    launch();

    EXPECT_EQ(committed().at("KEY_GAME_OPEN_COUNT"), "3");
    EXPECT_TRUE(std::ranges::equal(screenshot().pixels(), first.pixels()));
}

} // namespace
} // namespace dizazavaz
