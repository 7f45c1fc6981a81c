/*
 * Pins down the messages that the analytics, crashlytics, performance and remote config bridges
 * exchange with the Java side. A test makes one plugin and hands check() a list of calls, each
 * with the exact messages it must send, the reply it gets and the result in words. The cases run
 * in order on the same plugin, so destroy() comes last. The final test covers replies that cannot
 * be read as numbers.
 */
#include "qo/firebase/analytics/IBridge.hpp"
#include "qo/firebase/crashlytics/IBridge.hpp"
#include "qo/firebase/performance/IBridge.hpp"
#include "qo/firebase/remote_config/IBridge.hpp"
#include "tests/qo/bridges/BridgeTest.hpp"

namespace qo::firebase {
namespace {

using namespace support;
using FirebaseBridges = BridgeTest;

TEST_F(FirebaseBridges, AnalyticsSpeaksItsProtocol) {
    const auto events = plugin<analytics::IBridge>();
    // The values probe the encoding: quotes that need escaping, an integer beyond 32 bits, and a
    // double that must stay 2.0 and not become 2. The expected JSON has the keys in alphabetical
    // order, not in the order given here.
    const analytics::Parameters parameters{{"t", "\"x\""}, {"n", 5000000000}, {"d", 2.0}};
    // A case without a result expects the empty string, which is what Operation yields for calls
    // that return nothing. An event without parameters must still send an empty object.
    check({
        {[&] { return events->initialize(); },
         {async("FirebaseAnalyticsBridgeInitialize", "", "true")},
         "true"},
        {[&] { return events->setUserProperty("k", "v"); },
         {call("FirebaseAnalyticsBridgeSetUserProperty", R"({"key":"k","value":"v"})")}},
        {[&] { return events->trackScreen("home"); }, {call("FirebaseAnalyticsBridgeTrackScreen", "home")}},
        {[&] { return events->logEvent("e", parameters); },
         {call("FirebaseAnalyticsBridgeLogEvent",
               R"({"name":"e","parameters":{"d":2.0,"n":5000000000,"t":"\"x\""}})")}},
        {[&] { return events->logEvent("e", {}); },
         {call("FirebaseAnalyticsBridgeLogEvent", R"({"name":"e","parameters":{}})")}},
        {[&] { return events->destroy(); }, {call("removePlugin", "FirebaseAnalytics")}},
    });
}

TEST_F(FirebaseBridges, CrashlyticsSpeaksItsProtocol) {
    const auto reports = plugin<crashlytics::IBridge>();
    // The text "100%s" must arrive unchanged, which shows that a log message is never used as a
    // format string.
    check({
        {[&] { return reports->initialize(); },
         {async("FirebaseCrashlyticsBridgeInitialize", "", "true")},
         "true"},
        {[&] { return reports->log("100%s"); }, {call("FirebaseCrashlyticsBridgeLog", "100%s")}},
        {[&] { return reports->destroy(); }, {call("removePlugin", "FirebaseCrashlytics")}},
    });
}

TEST_F(FirebaseBridges, PerformanceSpeaksItsProtocol) {
    const auto meter = plugin<performance::IBridge>();
    // Lives outside the cases because one of them assigns it and the later ones use it. The
    // lambdas capture it by reference, so their order matters.
    std::shared_ptr<performance::ITrace> trace;
    // The reply to NewTrace decides whether there is a trace: "false" gives null and "true" an
    // object. The trace then puts its name into the tag, as in FirebasePerformance_start_t, and
    // not into the text. Metrics are 64-bit, tried with 5000000000 on the way out and 4999999999
    // on the way back. Releasing the trace sends nothing.
    check({
        {[&] { return meter->initialize(); },
         {async("FirebasePerformanceBridgeInitialize", "", "true")},
         "true"},
        {[&] { return meter->isDataCollectionEnabled(); },
         {call("FirebasePerformanceBridgeIsDataCollectionEnabled", "", "true")},
         "true"},
        {[&] { return meter->setDataCollectionEnabled(false); },
         {call("FirebasePerformanceBridgeSetDataCollectionEnabled", "false")}},
        {[&] { return meter->newTrace("no"); },
         {call("FirebasePerformanceBridgeNewTrace", "no", "false")},
         "null"},
        {[&] { return trace = meter->newTrace("t"); },
         {call("FirebasePerformanceBridgeNewTrace", "t", "true")},
         "some"},
        {[&] { return trace->start(); }, {call("FirebasePerformance_start_t")}},
        {[&] { return trace->stop(); }, {call("FirebasePerformance_stop_t")}},
        {[&] { return trace->putMetric("m", 5000000000); },
         {call("FirebasePerformance_putMetric_t", R"({"key":"m","value":5000000000})")}},
        {[&] { return trace->incrementMetric("m", -1); },
         {call("FirebasePerformance_incrementMetric_t", R"({"key":"m","value":-1})")}},
        {[&] { return trace->getLongMetric("m"); },
         {call("FirebasePerformance_getLongMetric_t", "m", "4999999999")},
         "4999999999"},
        {[&] { return trace.reset(); }, {}},
        {[&] { return meter->destroy(); }, {call("removePlugin", "FirebasePerformance")}},
    });
}

TEST_F(FirebaseBridges, RemoteConfigSpeaksItsProtocol) {
    const auto config = plugin<remote_config::IBridge>();
    // One value of each supported kind used here, and each must keep its own JSON type, so true is
    // not sent as 1 or as text.
    const remote_config::Defaults defaults{{"t", "x"}, {"n", 1}, {"d", 0.5}, {"b", true}};
    // setSettings takes the timeout first and the interval second, so 60 and 3600 appear in the
    // opposite order in the sorted JSON; swapped arguments would show here. For getBool the reply
    // "True" is not "true" and gives false. getDouble accepts an exponent, so "1.25E2" gives 125,
    // and getString keeps the blanks around its value.
    check({
        {[&] { return config->initialize(); },
         {async("FirebaseRemoteConfigBridgeInitialize", "", "true")},
         "true"},
        {[&] { return config->setSettings(60, 3600); },
         {async("FirebaseRemoteConfigBridgeSetSettings", R"({"fetchInterval":3600,"fetchTimeOut":60})")}},
        {[&] { return config->fetch(9); },
         {async("FirebaseRemoteConfigBridgeFetch", R"({"fetchInterval":9})", "2")},
         "2"},
        {[&] { return config->activate(); },
         {async("FirebaseRemoteConfigBridgeActivate", "", "true")},
         "true"},
        {[&] { return config->setDefaults(defaults); },
         {async("FirebaseRemoteConfigBridgeSetDefaults",
                R"({"defaults":{"b":true,"d":0.5,"n":1,"t":"x"}})")}},
        {[&] { return config->getBool("k"); },
         {call("FirebaseRemoteConfigBridgeGetBool", "k", "true")},
         "true"},
        {[&] { return config->getBool("k"); },
         {call("FirebaseRemoteConfigBridgeGetBool", "k", "True")},
         "false"},
        {[&] { return config->getLong("k"); },
         {call("FirebaseRemoteConfigBridgeGetLong", "k", "-5000000000")},
         "-5000000000"},
        {[&] { return config->getDouble("k"); },
         {call("FirebaseRemoteConfigBridgeGetDouble", "k", "1.25E2")},
         "125"},
        {[&] { return config->getString("k"); },
         {call("FirebaseRemoteConfigBridgeGetString", "k", " v ")},
         " v "},
        {[&] { return config->destroy(); }, {call("removePlugin", "FirebaseRemoteConfig")}},
    });
}

// Numbers are strict where getBool is lenient: a reply that is not a number becomes an exception.
// For fetch() it passes through the task and is thrown to whoever awaits it.
TEST_F(FirebaseBridges, AReplyThatIsNoNumberThrowsToTheCaller) {
    const auto config = plugin<remote_config::IBridge>();
    host.answer("FirebaseRemoteConfigBridge*", "");
    EXPECT_THROW(finish(config->fetch(0)), std::invalid_argument);
    EXPECT_THROW(config->getDouble("k"), std::invalid_argument);
    // One more than the largest signed 64-bit integer, 9223372036854775807, so the digits are
    // valid but the value does not fit. This gives out_of_range and not invalid_argument.
    host.answer("FirebaseRemoteConfigBridge*", "9223372036854775808");
    EXPECT_THROW(config->getLong("k"), std::out_of_range);
}

} // namespace
} // namespace qo::firebase
