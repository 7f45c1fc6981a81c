/*
 * Follows the game from its start to the launch scene while the plugins answer promptly, late or
 * with false. Answers are arranged on the host before the start, because plugins are initialized
 * on the way to that scene; what they were sent is read afterwards. Further tests cover the choice
 * of language on the first launch and later ones, and the sign-in that the leaderboard needs.
 */
#include "Classes/App/LauchScene.hpp"
#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Service/Analytics/TrackHelper.hpp"
#include "Classes/Game/Service/Config/ConfigInterface.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "Classes/Game/Service/Play/IPlayManager.hpp"
#include "Classes/Game/Service/ServiceUtils.hpp"
#include "qo/core/ServiceLocator.hpp"
#include "tests/support/game/GameFixture.hpp"

namespace dizazavaz {
namespace {

using support::Answer;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

const std::string Remote = "FirebaseRemoteConfigBridge";

struct StartUp : support::GameFixture {
    /// Starts the game, and returns the seconds until the launch scene.
    float timeToLaunchScene() {
        const auto before = now;
        start();
        // The limit of 5 seconds ends the wait if the scene never comes. The time is taken from
        // the fixture's clock, which start() and advanceUntil() may move.
        EXPECT_TRUE(advanceUntil([] { return find<LauchScene>() != nullptr; }, 5));
        return std::chrono::duration<float>(now - before).count();
    }
};

TEST_F(StartUp, PluginsComeInTheirOrderAndPromptAnswersAreNotKeptWaiting) {
    host.answer(Remote + "Fetch", "0");

    EXPECT_LT(timeToLaunchScene(), 0.4f);

    EXPECT_THAT(host.takeTexts("addPlugin"),
                ElementsAre("FirebaseCrashlytics", "Play", "FirebaseRemoteConfig", "FirebaseAnalytics",
                            "Adjust", "AdMob", "UnityAds", "Notification"));
    EXPECT_THAT(host.takeTraffic(Remote + "Activate"), SizeIs(2));
    EXPECT_THAT(
        host.takeTexts("AdjustBridgeInitialize"),
        ElementsAre(
            R"({"environment":1,"eventBufferingEnabled":false,"logLevel":0,"token":"exampletoken"})"));
}

TEST_F(StartUp, ASlowServerCostsHalfASecondAndFinishesInTheBackground) {
    host.answer(Remote + "Initialize", Answer::reply("true").late());
    host.answer(Remote + "GetString", "from the server");
    host.answer("AdMobBridgeInitialize", Answer::reply("true").late());

    // Two plugins hold back their answers, and waiting half a second for each makes up 1.0 of the
    // 1.1 seconds. The start then goes on without them.
    EXPECT_NEAR(timeToLaunchScene(), 1.1f, 0.1f);
    EXPECT_THAT(ServiceUtils::getRemoteConfig()->getString(AdConfigKey), HasSubstr("example-rewarded"));
    // Until the server has answered, the defaults are in use and keep their types, so reading a
    // text as a number throws instead of converting it.
    EXPECT_THROW(ServiceUtils::getRemoteConfig()->getLong(AdConfigKey), std::bad_variant_access);
    EXPECT_THAT(host.takeTraffic("AdMobRewardedAd_load_*"), IsEmpty());

    // The late answers arrive now. The server's text replaces the default, and the rewarded ad is
    // asked for only from here on.
    host.release();
    advance(0.2f);
    EXPECT_EQ(ServiceUtils::getRemoteConfig()->getString(AdConfigKey), "from the server");
    EXPECT_THAT(host.takeTraffic(Remote + "Activate"), SizeIs(1));
    EXPECT_THAT(host.takeTraffic("AdMobRewardedAd_load_*"), SizeIs(1));
}

TEST_F(StartUp, PluginsThatAnswerFalseAreLeftInPeaceAndTheGameStarts) {
    host.answer("*BridgeInitialize", "false");
    launch();
    // The breadcrumb and the event give the refused plugins something to send, so the empty
    // traffic below shows that they hold it back.
    breadcrumb();
    TrackHelper::getInstance()->trackEventOpen("anywhere");

    for (const std::string& tag : {Remote + "Activate", Remote + "Fetch", Remote + "GetString",
                                   std::string("FirebaseCrashlyticsBridgeLog"), std::string("*LogEvent")}) {
        EXPECT_THAT(host.takeTraffic(tag), IsEmpty()) << tag;
    }
}

TEST_F(StartUp, APluginThatAnswersFalseAloneIsLeftInPeaceAndNoOtherIs) {
    // What each plugin is sent once the game runs. The ad networks' results are not read, so their ads are
    // asked for all the same.
    const struct {
        std::string plugin, traffic;
        bool stopsWhenFalse;
    } plugins[] = {
        {"FirebaseCrashlytics", "FirebaseCrashlyticsBridgeLog", true},
        {"FirebaseRemoteConfig", Remote + "Fetch", true},
        {"FirebaseAnalytics", "FirebaseAnalyticsBridgeLogEvent", true},
        {"AdMob", "AdMobRewardedAd_load_*", false},
        {"UnityAds", "UnityAdsBridgeLoadRewardedAd", false},
    };
    for (const auto& refused : plugins) {
        SCOPED_TRACE(refused.plugin);
        host.answer(refused.plugin + "BridgeInitialize", "false");
        launch();
        breadcrumb();
        TrackHelper::getInstance()->trackEventOpen("anywhere");
        advance(1);

        for (const auto& [plugin, traffic, stopsWhenFalse] : plugins) {
            // Only the refused plugin may fall silent, and only if it heeds its result. The other
            // four must still have traffic in the same run.
            const bool stopped = plugin == refused.plugin && stopsWhenFalse;
            EXPECT_EQ(host.takeTraffic(traffic).empty(), stopped) << traffic;
        }
        quit();
        host.restore(refused.plugin + "BridgeInitialize");
        // What is left of this round is dropped, or it would count as traffic of the next one.
        host.takeTraffic();
    }
}

TEST_F(StartUp, ARejectedAdConfigurationGivesWayToTheAssets) {
    // This is well-formed JSON with a number under networks, so it is the content that is rejected
    // and not the syntax. The ad is still asked for, from the configuration in the assets.
    host.answer(Remote + "GetString", R"({"networks": 7})");
    launch();

    EXPECT_THAT(log.take(stage::LogLevel::Error), Contains(HasSubstr("ad_config is no valid")));
    EXPECT_THAT(host.takeTraffic("AdMobRewardedAd_load_*"), SizeIs(1));
}

TEST_F(StartUp, TheFirstLaunchFollowsTheDeviceAndEveryLanguageHasTexts) {
    const struct {
        const char* launchNumber;
        const char* stored;
        const char* device;
        const char* expected;
    } cases[] = {
        {"1", "en", "vi", "vi"}, {"1", "vi", "fr", "en"}, {"2", "vi", "en", "vi"}, {"2", "xx", "vi", "en"}};
    // On launch 1 the device decides, even over a stored language, and a device set to fr gets en.
    // From launch 2 the stored language wins, so vi stays on an en device, while the unknown xx
    // gives en and not the device's vi.
    for (const auto& [launchNumber, stored, device, expected] : cases) {
        store({{"KEY_GAME_OPEN_COUNT", launchNumber}, {"KEY_LANGUAGE", stored}});
        deviceLanguage = device;
        timeToLaunchScene();
        EXPECT_EQ(languages().getText("mainscene_logo"), expected);
        // The choice is stored as well, so the next launch finds a language the game has.
        EXPECT_EQ(committed().at("KEY_LANGUAGE"), expected);
        quit();
    }
}

TEST_F(StartUp, TheLeaderboardOpensOnlyForAPlayerWhoIsSignedIn) {
    launch();
    const auto play = qo::core::ServiceLocator::resolve<IPlayManager>();
    play->submitScore(5);
    play->showLeaderboard();
    advance(0.1f);
    // The pattern matches the requests that begin with S, for showing the board and sending a
    // score. Requests about signing in may still have been made.
    EXPECT_THAT(host.takeTraffic("PlayBridgeS*"), IsEmpty());

    // Showing the board signs the player in first and opens it once that succeeds, which is why
    // time must pass before the check. The score is sent inside the call, as soon as the player
    // counts as signed in.
    host.answer("PlayBridgeLogIn", "true");
    play->showLeaderboard();
    advance(0.1f);
    host.answer("PlayBridgeIsLoggedIn", "true");
    play->submitScore(5);
    EXPECT_THAT(host.takeTexts("PlayBridgeS*"),
                ElementsAre(R"({"leaderboard_id":"ExampleLeaderboard"})",
                            R"({"leaderboard_id":"ExampleLeaderboard","score":5})"));
}

} // namespace
} // namespace dizazavaz
