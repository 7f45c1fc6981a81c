/*
 * Sends tags over the message bridge to a host that has the desktop's plugins added, and pins down
 * the replies and events that come back when no real service stands behind them. Replies come back
 * from the call itself or through a task, while the outcomes of ad requests arrive as separate
 * events, which need a registered handler and a delivery step before they can be seen. Everything
 * crosses the bridge as text, so booleans, numbers and JSON are compared as strings. The
 * constructor of the fixture adds the plugins again for each test, so one test may withdraw a
 * plugin without affecting the next.
 */
#include "qo/core/PluginManager.hpp"
#include "qo/core/jni/PluginManagerUtils.hpp"
#include "tests/support/qo/HostTest.hpp"

namespace qo::core {
namespace {

using namespace testing;
using support::Message;

class DesktopHost : public support::HostTest {
protected:
    DesktopHost() {
        // The plugins have to be there before a test sends its first message: a tag whose plugin
        // is absent gets an empty reply and is recorded as a fault, as the last test shows.
        for (const char* name :
             {"AdColony", "Adjust", "AdMob", "AppLovin", "AppsFlyer", "Facebook", "FacebookAds",
              "FirebaseAnalytics", "FirebaseCrashlytics", "FirebasePerformance", "FirebaseRemoteConfig",
              "IronSource", "Notification", "Play", "UnityAds", "Vungle"}) {
            PluginManagerUtils::addPlugin(name);
        }
    }

    // Runs the task of callAsync to its end, so that a reply that comes by callback can be
    // compared in one expression, just like the result of bridge.call.
    std::string ask(const std::string& tag, const std::string& message = "") {
        return finish(bridge.callAsync(tag, message));
    }

    IMessageBridge& bridge = PluginManager::getBridge();
};

TEST_F(DesktopHost, StartsEveryPluginAndSignsNobodyIn) {
    // Adjust, AppsFlyer, Facebook, Notification and Play are added too but are not asked in this
    // loop. Play and Facebook get their login requests below.
    for (const std::string name :
         {"AdColony", "AdMob", "AppLovin", "FacebookAds", "FirebaseAnalytics", "FirebaseCrashlytics",
          "FirebasePerformance", "FirebaseRemoteConfig", "IronSource", "UnityAds", "Vungle"}) {
        EXPECT_EQ(ask(name + "BridgeInitialize"), "true") << name;
    }
    EXPECT_EQ(ask("PlayBridgeLogIn", R"({"silently":false})"), "false");
    EXPECT_EQ(bridge.call("PlayBridgeIsLoggedIn"), "false");
    // Only this field is checked, so the reply may carry others without failing the test.
    EXPECT_THAT(ask("FacebookBridgeLogIn", R"({"permissions":[]})"), HasSubstr(R"("successful":false)"));
    EXPECT_EQ(bridge.call("FacebookBridgeGetAccessToken"), "");
}

TEST_F(DesktopHost, EndsEveryLoadAndShowWithoutAnAd) {
    const std::string failure = R"({"code":3,"message":"No fill"})";
    // The event tags of UnityAds and Vungle below do not name the ad, so their text has to carry
    // its id. The other failures need none, as they either have the id in the tag or concern a
    // plugin's single ad of that kind.
    const std::string failureOfAd = R"({"ad_id":"a_1","message":"No fill"})";
    // Each entry pairs a request with the one event it must cause. Where the tag ends in an ad id,
    // the event has to repeat it exactly, even if it is empty, holds a slash or holds the
    // separator itself: "AdMobBannerAd_load_a_1" is answered for "a_1", not for "1". Showing an
    // AppLovin rewarded ad ends with a closed event saying "false" instead of a failure.
    for (const auto& [request, event] : std::vector<std::pair<Message, Message>>{
             {{"AdMobBannerAd_load_a_1", ""}, {"AdMobBannerAd_onFailedToLoad_a_1", failure}},
             {{"AdMobAppOpenAd_show_a/1", ""}, {"AdMobAppOpenAd_onFailedToShow_a/1", failure}},
             {{"FacebookRewardedAd_load_", ""}, {"FacebookRewardedAd_onFailedToLoad_", failure}},
             {{"UnityBannerAd_load_a", ""}, {"UnityBannerAd_onFailedToLoad_a", failure}},
             {{"IronSourceBridgeLoadInterstitialAd", ""},
              {"IronSourceBridgeOnInterstitialAdFailedToLoad", failure}},
             {{"IronSourceBridgeShowRewardedAd", "a"}, {"IronSourceBridgeOnRewardedAdFailedToShow", failure}},
             {{"AppLovinBridgeLoadRewardedAd", ""}, {"AppLovinBridgeOnRewardedAdFailedToLoad", failure}},
             {{"AppLovinBridgeShowRewardedAd", ""}, {"AppLovinBridgeOnRewardedAdClosed", "false"}},
             {{"UnityAdsBridgeShowRewardedAd", "a_1"}, {"UnityAdsBridgeOnFailedToShow", failureOfAd}},
             {{"VungleBridgeLoadRewardedAd", "a_1"}, {"VungleBridgeOnFailedToLoad", failureOfAd}},
         }) {
        std::vector<std::string> received;
        // The handler must be in place before the event is delivered, or the event is only logged
        // as an error. It stays registered after its round, so the event tags in the table must
        // all differ, since registering a tag twice throws.
        bridge.registerHandler([&](const std::string& text) { received.push_back(text); }, event.tag);
        bridge.call(request.tag, request.text);
        deliver();
        EXPECT_THAT(received, ElementsAre(event.text)) << request;
    }
    EXPECT_EQ(bridge.call("AdMobBridgeGetBannerAdSize", "0"), R"({"height":100,"width":640})");
    EXPECT_EQ(bridge.call("IronSourceBridgeGetBannerAdSize", "2"), R"({"height":500,"width":600})");
}

TEST_F(DesktopHost, RemoteValuesAreTheirDefaults) {
    const std::string config = "FirebaseRemoteConfigBridge";
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it survives only if integers
    // never pass through floating point. The default "text" is itself JSON with escaped quotes and
    // must come back unescaped once.
    ask(config + "SetDefaults",
        R"({"defaults":{"big":9007199254740993,"on":true,"rate":0.25,"text":"{\"é\":1}"}})");
    EXPECT_NE(ask(config + "Fetch", R"({"fetchInterval":0})"), "0");

    // A key that is absent, or whose value does not fit the type asked for, reads as that type's
    // zero: "text" as a long gives "0", and an absent double gives "0.0", not "0".
    for (const auto& [method, key, value] : std::vector<std::array<std::string, 3>>{
             {"GetLong", "big", "9007199254740993"},
             {"GetBool", "on", "true"},
             {"GetDouble", "rate", "0.25"},
             {"GetString", "text", R"({"é":1})"},
             {"GetLong", "text", "0"},
             {"GetBool", "absent", "false"},
             {"GetDouble", "absent", "0.0"},
             {"GetString", "absent", ""},
         }) {
        EXPECT_EQ(bridge.call(config + method, key), value) << method << ' ' << key;
    }
}

TEST_F(DesktopHost, EachTraceKeepsItsOwnMetrics) {
    // The value is beyond 32 bits, so a narrower counter would show here: 5000000000 + 2 must read
    // 5000000002. Trace b was never written to and reads 0.
    bridge.call("FirebasePerformance_putMetric_a", R"({"key":"k","value":5000000000})");
    bridge.call("FirebasePerformance_incrementMetric_a", R"({"key":"k","value":2})");
    EXPECT_EQ(bridge.call("FirebasePerformance_getLongMetric_a", "k"), "5000000002");
    EXPECT_EQ(bridge.call("FirebasePerformance_getLongMetric_b", "k"), "0");
}

TEST_F(DesktopHost, EventsGoToTheDebugLogAndKeysDoNot) {
    bridge.call("FirebaseCrashlyticsBridgeLog", "dealt 🂡");
    bridge.call("AdjustBridgeInitialize", R"({"token":"secret"})");
    // Raising the threshold to Info drops the debug line that follows, which is why that message
    // is missing from the expected list.
    PluginManager::setLogLevel(LogLevel::Info);
    bridge.call("FirebaseCrashlyticsBridgeLog", "below the threshold");

    // ElementsAre matches the whole list, so this also proves that the Adjust call, whose text
    // holds a token, left no debug line.
    EXPECT_THAT(log.take(stage::LogLevel::Debug), ElementsAre("host: FirebaseCrashlyticsBridgeLog dealt 🂡"));
}

TEST_F(DesktopHost, RefusesUnknownPluginsAndTheTagsOfAWithdrawnOne) {
    // An unknown name does not throw here. It becomes a fault that the host keeps until it is
    // taken, in the order in which the faults occurred.
    PluginManagerUtils::addPlugin("Nonesuch");
    PluginManagerUtils::removePlugin("Play");
    EXPECT_EQ(bridge.call("PlayBridgeIsLoggedIn"), "");

    EXPECT_THAT(host.takeFaults(), ElementsAre(HasSubstr("Nonesuch"), HasSubstr("PlayBridgeIsLoggedIn")));
}

} // namespace
} // namespace qo::core
