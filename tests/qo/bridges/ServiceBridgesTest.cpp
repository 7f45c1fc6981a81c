/*
 * Pins down the messages of the Play, notification, Adjust, AppsFlyer, AdColony and Facebook
 * bridges. As a rule a test makes its plugin and lets check() run a list of calls in order,
 * comparing the exact messages and the result in words. Facebook replies with JSON objects, so its
 * results get printers here, and two further tests cover malformed replies and the lifetime of its
 * tasks.
 */
#include "qo/ad_colony/IBridge.hpp"
#include "qo/adjust/IBridge.hpp"
#include "qo/apps_flyer/IBridge.hpp"
#include "qo/facebook/IBridge.hpp"
#include "qo/notification/IBridge.hpp"
#include "qo/play/IBridge.hpp"
#include "tests/qo/bridges/BridgeTest.hpp"

#include <nlohmann/json.hpp>

namespace qo::facebook {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of the
// type. Results are compared as printed words: without a printer the raw bytes would be printed,
// and these can differ between equal strings.
static void PrintTo(const DialogResult& result, std::ostream* stream) {
    *stream << testing::PrintToString(std::tuple(result.successful, result.canceled, result.errorMessage));
}

// Prints the fields in the order in which the expected GraphResult below is written: success,
// response, error.
static void PrintTo(const GraphResult& result, std::ostream* stream) {
    *stream << testing::PrintToString(std::tuple(result.successful, result.response, result.errorMessage));
}

} // namespace qo::facebook

namespace qo {
namespace {

using namespace support;
using ServiceBridges = BridgeTest;

TEST_F(ServiceBridges, PlaySpeaksItsProtocol) {
    const auto play = plugin<play::IBridge>();
    // A boolean reply counts as true just for the text "true"; an empty reply and "1" both give
    // false. The score 9007199254740993 is 2 to the power of 53 plus 1, which a double cannot
    // hold, so it would come out changed if it passed through one. The second destroy() must send
    // nothing, so the plugin is removed once.
    check({
        {[&] { return play->isLoggedIn(); }, {call("PlayBridgeIsLoggedIn", "", "true")}, "true"},
        {[&] { return play->isLoggedIn(); }, {call("PlayBridgeIsLoggedIn")}, "false"},
        {[&] { return play->logIn(true); },
         {async("PlayBridgeLogIn", R"({"silently":true})", "true")},
         "true"},
        {[&] { return play->logIn(false); },
         {async("PlayBridgeLogIn", R"({"silently":false})", "1")},
         "false"},
        {[&] { return play->logOut(); }, {async("PlayBridgeLogOut", "", "true")}, "true"},
        {[&] { return play->showAchievements(); }, {call("PlayBridgeShowAchievements")}},
        {[&] { return play->incrementAchievement("a", 2.5); },
         {call("PlayBridgeIncrementAchievement", R"({"achievement_id":"a","increment":2.5})")}},
        {[&] { return play->unlockAchievement("a"); },
         {call("PlayBridgeUnlockAchievement", R"({"achievement_id":"a"})")}},
        {[&] { return play->showLeaderboard("b"); },
         {call("PlayBridgeShowLeaderboard", R"({"leaderboard_id":"b"})")}},
        {[&] { return play->showAllLeaderboards(); }, {call("PlayBridgeShowAllLeaderboards")}},
        {[&] { return play->submitScore("b", 9007199254740993); },
         {call("PlayBridgeSubmitScore", R"({"leaderboard_id":"b","score":9007199254740993})")}},
        {[&] { return play->destroy(); }, {call("removePlugin", "Play")}},
        {[&] { return play->destroy(); }, {}},
    });
}

TEST_F(ServiceBridges, NotificationSpeaksItsProtocol) {
    const auto notes = plugin<notification::IBridge>();
    const auto titled = notification::NotificationBuilder()
                            .setTicker("k")
                            .setTitle("t")
                            .setBody("Quà 🎁")
                            .setDelay(1)
                            .setInterval(2)
                            .setTag(3);
    // The short form of schedule() takes message, tag, delay and interval. It has no title, so it
    // first asks the platform for the application's name and uses the reply "App"; that is why
    // this case has two messages, in this order. The ticker is sent as an empty string, not left
    // out.
    check({
        {[&] { return notes->schedule(titled); },
         {call("NotificationBridgeSchedule",
               R"({"body":"Quà 🎁","delay":1,"interval":2,"tag":3,"ticker":"k","title":"t"})")}},
        {[&] { return notes->schedule("m", 7, 60, 0); },
         {call("Platform_getApplicationName", "", "App"),
          call("NotificationBridgeSchedule",
               R"({"body":"m","delay":60,"interval":0,"tag":7,"ticker":"","title":"App"})")}},
        {[&] { return notes->unschedule(7); }, {call("NotificationBridgeUnschedule", R"({"tag":7})")}},
        {[&] { return notes->clearAll(); }, {call("NotificationBridgeClearAll")}},
        {[&] { return notes->destroy(); }, {call("removePlugin", "Notification")}},
    });
}

TEST_F(ServiceBridges, AdjustSpeaksItsProtocol) {
    const auto adjust = plugin<adjust::IBridge>();
    // The log level is made from a bare number to show that the enum is sent as its numeric value;
    // Production likewise arrives as 1.
    const auto config = adjust::Config()
                            .setToken("t")
                            .setEnvironment(adjust::Environment::Production)
                            .setLogLevel(adjust::LogLevel{4})
                            .setEventBufferingEnabled(true);
    // A default Config sends all four fields, with zeros, false and an empty token. The
    // advertising identifier is asked for asynchronously and awaited, while the device identifier
    // comes back directly from an ordinary call.
    check({
        {[&] { return adjust->initialize({}); },
         {call("AdjustBridgeInitialize",
               R"({"environment":0,"eventBufferingEnabled":false,"logLevel":0,"token":""})")}},
        {[&] { return adjust->initialize(config); },
         {call("AdjustBridgeInitialize",
               R"({"environment":1,"eventBufferingEnabled":true,"logLevel":4,"token":"t"})")}},
        {[&] { return adjust->setEnabled(false); }, {call("AdjustBridgeSetEnabled", "false")}},
        {[&] { return adjust->getAdvertisingIdentifier(); },
         {async("AdjustBridgeGetAdvertisingIdentifier", "", "a")},
         "a"},
        {[&] { return adjust->getDeviceIdentifier(); },
         {call("AdjustBridgeGetDeviceIdentifier", "", "d")},
         "d"},
        {[&] { return adjust->setPushToken("p"); }, {call("AdjustBridgeSetPushToken", "p")}},
        {[&] { return adjust->trackEvent("e"); }, {call("AdjustBridgeTrackEvent", "e")}},
        {[&] { return adjust->destroy(); }, {call("removePlugin", "Adjust")}},
    });
}

TEST_F(ServiceBridges, AppsFlyerSpeaksItsProtocol) {
    const auto flyer = plugin<apps_flyer::IBridge>();
    // initialize() takes two arguments, but just the key is sent; "app" appears in no message. An
    // event without values still carries an empty object.
    check({
        {[&] { return flyer->initialize("key", "app"); }, {call("AppsFlyerBridgeInitialize", "key")}},
        {[&] { return flyer->startTracking(); }, {call("AppsFlyerBridgeStartTracking")}},
        {[&] { return flyer->getDeviceId(); }, {call("AppsFlyerBridgeGetDeviceId", "", "d")}, "d"},
        {[&] { return flyer->setDebugEnabled(true); }, {call("AppsFlyerBridgeSetDebugEnabled", "true")}},
        {[&] { return flyer->setStopTracking(false); }, {call("AppsFlyerBridgeSetStopTracking", "false")}},
        {[&] { return flyer->trackEvent("e", {{"k", "v"}}); },
         {call("AppsFlyerBridgeTrackEvent", R"({"name":"e","values":{"k":"v"}})")}},
        {[&] { return flyer->trackEvent("e", {}); },
         {call("AppsFlyerBridgeTrackEvent", R"({"name":"e","values":{}})")}},
        {[&] { return flyer->destroy(); }, {call("removePlugin", "AppsFlyer")}},
    });
}

TEST_F(ServiceBridges, AdColonySpeaksItsProtocol) {
    const auto colony = plugin<ad_colony::IBridge>();
    // The zone ids keep the order of the caller, "y" before "x", and an empty list is sent as [].
    // The second case gives no reply, which counts as false.
    check({
        {[&] { return colony->initialize("a", {"y", "x"}); },
         {async("AdColonyBridgeInitialize", R"({"appId":"a","zoneIds":["y","x"]})", "true")},
         "true"},
        {[&] { return colony->initialize("a", {}); },
         {async("AdColonyBridgeInitialize", R"({"appId":"a","zoneIds":[]})")},
         "false"},
        {[&] { return colony->destroy(); }, {call("removePlugin", "AdColony")}},
    });
}

TEST_F(ServiceBridges, FacebookSpeaksItsProtocol) {
    // Empty at first, because the first case creates the plugin. The helper plugin() would discard
    // the messages of that, and here they are part of what is checked.
    std::shared_ptr<facebook::IBridge> book;
    // Sets the same parameter twice. The later value replaces the earlier one, so "new" alone is
    // sent.
    const auto request =
        facebook::GraphRequest().setPath("/me").setParameter("k", "old").setParameter("k", "new");
    // Builds the expected words with the same printer that Operation uses for the actual result,
    // so the two agree whenever the fields do.
    const auto print = [](const auto& result) { return testing::PrintToString(result); };
    // Joins token, application id and user id, so the reply below gives "T" + "A" + "U" = "TAU",
    // and a mix-up of the fields would change the order. It uses the token without a check for
    // null, so its case needs a reply.
    const auto token = [&] {
        const auto held = book->getAccessToken();
        return held->getToken() + held->getApplicationId() + held->getUserId();
    };
    // The profile event must be taken in without a message or an error, whatever its text. An
    // empty reply to GetAccessToken means that there is no token and gives null. graphRequest and
    // shareContent are awaited like logIn, but they send ordinary calls, hence call() and not
    // async() in their cases.
    check({
        {[&] { return book = core::PluginManager::createPlugin<facebook::IBridge>(); },
         {call("addPlugin", "Facebook"), call("FacebookBridgeRegisterNotifications")},
         "some"},
        {[&] { return receive("FacebookBridgeOnProfileChanged", "anything"); }, {}},
        {[&] { return book->isLoggedIn(); }, {call("FacebookBridgeIsLoggedIn", "", "true")}, "true"},
        {[&] { return book->logIn({"a", "b"}); },
         {async("FacebookBridgeLogIn", R"({"permissions":["a","b"]})",
                R"({"canceled":true,"errorMessage":"e","successful":false})")},
         print(facebook::LoginResult{false, true, "e"})},
        {[&] { return book->logOut(); }, {async("FacebookBridgeLogOut")}},
        {[&] { return book->getAccessToken(); }, {call("FacebookBridgeGetAccessToken")}, "null"},
        {token,
         {call("FacebookBridgeGetAccessToken", "", R"({"applicationId":"A","token":"T","userId":"U"})")},
         "TAU"},
        {[&] { return book->graphRequest(request); },
         {call("FacebookBridgeGraphRequest", R"({"parameters":{"k":"new"},"path":"/me"})",
               R"({"errorMessage":"e","response":"r","successful":true})")},
         print(facebook::GraphResult{true, "r", "e"})},
        {[&] { return book->shareContent(facebook::ShareType{2}, "u"); },
         {call("FacebookBridgeShareContent", R"({"type":2,"url":"u"})",
               R"({"canceled":false,"errorMessage":"","successful":true})")},
         print(facebook::ShareResult{true, false, ""})},
        {[&] { return book->destroy(); }, {call("removePlugin", "Facebook")}},
    });
    // check() compares messages and results; this makes sure that nothing was logged as an error
    // on the way, above all by the profile event.
    EXPECT_THAT(errors(), testing::IsEmpty());
}

TEST_F(ServiceBridges, AMalformedFacebookReplyThrowsToTheCaller) {
    const auto book = plugin<facebook::IBridge>();
    // Valid JSON, but without the other fields that the results and the token need. Unlike an
    // empty reply, which gives a null token, this must throw, and for the two tasks the exception
    // reaches whoever awaits them.
    host.answer("FacebookBridge*", R"({"successful":true})");
    EXPECT_THROW(finish(book->logIn({})), nlohmann::json::exception);
    EXPECT_THROW(finish(book->graphRequest({})), nlohmann::json::exception);
    EXPECT_THROW(book->getAccessToken(), nlohmann::json::exception);
}

// Calling logIn() or shareContent() merely creates a task. The arguments are temporaries that die
// at the end of their statement, and the plugin is released before the tasks run, so a task must
// own whatever it needs.
TEST_F(ServiceBridges, ATaskSendsNothingUntilAwaitedAndNeedsNeitherItsArgumentsNorItsBridge) {
    auto book = plugin<facebook::IBridge>();
    // Forty characters are too long for the buffer that common libraries keep inside a string, so
    // the text is on the heap, and a task that kept just a reference would hardly find it intact.
    auto logIn = book->logIn({std::string(40, 'p')});
    auto share = book->shareContent({}, std::string(40, 'u'));
    book.reset();
    EXPECT_THAT(host.takeTraffic(), testing::IsEmpty());

    // No answer has been set for these tags. The results are then unsuccessful but do not throw,
    // unlike those of the malformed reply above.
    EXPECT_FALSE(finish(std::move(logIn)).successful);
    EXPECT_FALSE(finish(std::move(share)).successful);
    // The messages appear in the order in which the tasks were awaited, with their texts complete.
    EXPECT_THAT(host.takeTexts("FacebookBridge*"),
                testing::ElementsAre(testing::HasSubstr(std::string(40, 'p')),
                                     testing::HasSubstr(std::string(40, 'u'))));
}

} // namespace
} // namespace qo
