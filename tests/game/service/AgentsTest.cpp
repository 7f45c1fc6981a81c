/*
 * Checks the agents that stand between the game and the host's plugins: analytics, crash reports,
 * ads, the connection probe and the configuration. Most tests launch the game, clear the traffic
 * of the launch, call an agent and compare the messages that reached the host. Clearing first
 * matters because the checks compare whole lists or exact counts.
 */
#include "Classes/Game/Service/Ads/AdsInterface.hpp"
#include "Classes/Game/Service/Analytics/AnalyticsInterface.hpp"
#include "Classes/Game/Service/Analytics/TrackHelper.hpp"
#include "Classes/Game/Service/Config/FirebaseRemoteConfig.hpp"
#include "Classes/Game/Service/Config/NullConfig.hpp"
#include "Classes/Game/Service/CrashlyticsAgent.hpp"
#include "Classes/Game/Service/PlatformAgent.hpp"
#include "Classes/Game/Service/ServiceUtils.hpp"
#include "tests/support/game/GameFixture.hpp"
#include "tests/support/qo/Started.hpp"

#include <nlohmann/json.hpp>

namespace dizazavaz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct Agents : support::GameFixture {
    /// Each event sent, as its name and the parameters that are not empty.
    std::vector<std::string> takeEvents() {
        std::vector<std::string> events;
        for (const std::string& text : host.takeTexts("FirebaseAnalyticsBridgeLogEvent")) {
            const auto event = nlohmann::json::parse(text);
            std::string line = event["name"];
            for (const auto& [name, value] : event["parameters"].items()) {
                // The action is left out along with the empty texts. The parameters come in
                // alphabetical order, because nlohmann::json keeps object keys sorted, and the
                // expected lines below rely on that.
                if (value != "" && name != "action") {
                    line += " " + name + "=" + value.get<std::string>();
                }
            }
            events.push_back(line);
        }
        return events;
    }
};

TEST_F(Agents, EveryKindOfEventPutsItsArgumentsUnderTheirOwnParameters) {
    launch();
    takeEvents();

    auto& track = *TrackHelper::getInstance();
    // Each argument has its own letter, so two parameters swapped on the way would show in the
    // expected line. Calls that take no number still send value=0.
    track.trackEventSoftCurrency("a", "b", "c", "d", 5);
    track.trackEventItem("a", "b", "c", "d", "e", 6);
    track.trackEventPlay("a", "b", "c", "d", "e");
    track.trackEventBet("a", "b", "c", "d");
    track.trackEventReward("a", "b", "c", 7);
    track.trackEventOpen("a");
    // The order differs from the calls above: the first argument is the event's name, the second
    // its result and the third its category.
    track.trackEvent("a", "b", "c");
    const auto analytics = ServiceUtils::getAnalytics();
    analytics->trackScreen("a");
    analytics->trackGameStart("a", "b");
    analytics->trackGameEnd("a", "b", 3);
    analytics->trackEcommerce("a", "b", "c", 0.99f, true);

    EXPECT_THAT(takeEvents(),
                ElementsAre("track_soft_currency category=a result=b sinktype=c sourcetype=d value=5",
                            "track_item category=a itemname=e result=b sinktype=c sourcetype=d value=6",
                            "track_play category=a gameno=c gameresult=e matchno=d result=b value=0",
                            "track_select category=a gameno=c itemname=b matchno=d value=0",
                            "track_reward category=a result=b rewardname=c value=7",
                            "track_open category=a value=0", "a category=c result=b value=0", "screen name=a",
                            "game_start difficulty=b type=a", "game_end difficulty=b rank=3 type=a",
                            "buy category=c price=0.99 product_id=a product_name=b success=true"));
}

TEST(Bundle, SkipsEmptyTextsAndAnswersWithTheFirstOfAKey) {
    using enum Bundle::Key;
    Bundle event;
    event.setData(Label, "").setData(Result, "first").setData(Result, "second");

    // An empty text is not stored, so its key is not found and the index is -1. When a key is set
    // twice, the lookup gives the earlier text.
    EXPECT_EQ(event.getIndexByKey(Label), -1);
    EXPECT_EQ(event.getDataByKey(Result), "first");
    EXPECT_EQ(event.getBundleSize(), 3U);
}

TEST_F(Agents, BreadcrumbsReachTheCrashReporterAndBannersAreNeverShown) {
    launch();
    host.takeTraffic("*");

    ServiceUtils::getCrashlytics()->logError("as it stands");
    const auto ads = ServiceUtils::getAds();
    ads->showBannerAd({}, {});
    ads->hideRectBannerAd();

    // A logged text arrives unchanged, while the banner calls leave the signature of the function
    // itself. Renaming the class or the method therefore changes the expected text.
    EXPECT_THAT(host.takeTexts("FirebaseCrashlyticsBridgeLog"),
                ElementsAre("as it stands", testing::HasSubstr("MultiAdsSDK::showBannerAd("),
                            "virtual void dizazavaz::MultiAdsSDK::hideRectBannerAd()"));
    // The breadcrumbs were taken out just above, so an empty list here means that the banner calls
    // sent nothing else to the host.
    EXPECT_THAT(host.takeTraffic("*"), IsEmpty());
    EXPECT_FALSE(ads->hasBannerAd() || ads->hasRectBannerAd());
}

TEST_F(Agents, TheConnectionIsProbedOnceAndTheAnswerMayOutliveTheAgent) {
    launch();
    PlatformAgent::release();
    host.takeTraffic("*");
    host.answer("Platform_testConnection", "true");

    // The new agent asks the host in the background and counts as offline until the answer is in.
    // Reading the state again sends no second request, as the single message below shows.
    EXPECT_FALSE(PlatformAgent::getInstance()->isConnected());
    advance(0.1f);
    EXPECT_TRUE(PlatformAgent::getInstance()->isConnected());
    EXPECT_THAT(host.takeTexts("Platform_testConnection"),
                ElementsAre(R"({"host_name":"www.example.com","time_out":1.0})"));

    PlatformAgent::release();
    PlatformAgent::getInstance();
    // The agent goes away while its probe is still under way. The answer then arrives during
    // advance() with no agent left to take it, and that must do no harm.
    PlatformAgent::release();
    advance(0.1f);
    EXPECT_THAT(host.takeTraffic("Platform_testConnection"), SizeIs(1));
}

TEST_F(Agents, EveryConfigurationGivesValuesOfAllFourTypes) {
    const auto valuesOf = [](const ConfigInterface& config) {
        return std::tuple(config.getBool("flag"), config.getLong("long"), config.getDouble("real"),
                          config.getString("text"));
    };
    // The long value is beyond the 32-bit range, whose unsigned end is 4294967295, so narrowing it
    // anywhere on the way would change it.
    const std::tuple<bool, std::int64_t, double, std::string> expected{true, 5'000'000'000, 2.5, "words"};
    launch();

    EXPECT_EQ(
        valuesOf(NullConfig({{"flag", "true"}, {"long", "5000000000"}, {"real", "2.5"}, {"text", "words"}})),
        expected);

    FirebaseRemoteConfig remote({{"flag", true},
                                 {"long", std::int64_t{5'000'000'000}},
                                 {"real", 2.5},
                                 {"text", std::string("words")}});
    // Before initialize() the values come from the defaults given above, each held in its own
    // type. NullConfig, in contrast, reads all four from text.
    EXPECT_EQ(valuesOf(remote), expected);

    const support::Started start(remote.initialize());
    advance(1);
    host.takeTraffic("*");
    EXPECT_EQ(valuesOf(remote), expected);
    // Once started, the configuration asks the host for each value, one request for each of the
    // four getters.
    EXPECT_THAT(host.takeTraffic("FirebaseRemoteConfigBridgeGet*"), SizeIs(4));
}

} // namespace
} // namespace dizazavaz
