/*
 * Checks how full-screen ads of several networks load, show and end when their Java side reports
 * by messages. One row of the table in family() holds the messages of one class of ad. The fixture
 * EventDrivenAd makes a bridge and an ad from a row, and a test then plays the Java side: it
 * starts a load or a show, sends an event, and looks at the task, the observers, the traffic and
 * the error log. WaitingAd repeats this for the rows whose load can fail by an event, and plain
 * EventRouting serves rules of single networks. Taking traffic or errors also empties them, so
 * whatever a step leaves untaken turns up in the next check.
 */
#include "qo/ads/MediationManager.hpp"
#include "qo/app_lovin/IBridge.hpp"
#include "qo/iron_source/IBridge.hpp"
#include "qo/unity_ads/IBridge.hpp"
#include "qo/vungle/IBridge.hpp"
#include "tests/qo/bridges/BridgeTest.hpp"

namespace qo {
namespace {

using namespace support;
using namespace testing;
using ads::AdResult;
using support::Message;
using Ad = std::shared_ptr<ads::IFullScreenAd>;
using Lines = std::vector<std::string>;

// The code 3 and the message "m" come back in the AdLoadResult that a failed load is expected to
// report. The text names no ad.
constexpr auto Failure = R"({"code":3,"message":"m"})";
// Names the ad but has no code, unlike Failure.
constexpr auto FailureOfX = R"({"ad_id":"x","message":"m"})";
constexpr auto XRewarded = R"({"ad_id":"x","rewarded":true})";
constexpr auto XUnrewarded = R"({"ad_id":"x","rewarded":false})";

/// One class of the family, with the id "x". A message without a tag is one that it does not have.
struct Member {
    // Also the suffix of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    std::string name;
    // Yields the plugin and a function that creates the ad. The caller must hold the plugin for as
    // long as it calls that function, which does not own it.
    std::function<std::pair<std::shared_ptr<core::IPlugin>, std::function<Ad()>>()> make;
    // What load() sends. It is checked for the members that wait for loads, so the others leave it
    // out.
    Message load{};
    Message show;
    Message loaded;
    // Its tag also decides waitsForLoads(), and with it whether the tests of WaitingAd run for
    // this member.
    Message failedToLoad{};
    // Left empty for AppLovinRewarded, whose shows are therefore tested with two endings instead
    // of three.
    Message failedToShow{};
    Message clicked{};
    Message closedWithReward;
    Message closedWithout;
    // How a show ends on closedWithout: the interstitials in the table count as completed, the
    // rewarded ads as canceled.
    AdResult withoutReward = AdResult::Canceled;
    // The network's name in the AdLoadResult that observers get after a load. Empty means that no
    // such result may be reported.
    std::string reportedNetwork{};

    // True for IronSourceInterstitial, AppLovinRewarded and VungleRewarded; false for
    // IronSourceRewarded and both Unity members, which have no event for a failed load.
    bool waitsForLoads() const { return !failedToLoad.tag.empty(); }
    // GoogleTest prints a parameter with this; without it, a failure would show the raw bytes of
    // the struct.
    friend std::ostream& operator<<(std::ostream& stream, const Member& member) {
        return stream << member.name;
    }
};

// Deduces the plugin interface and the parameter types from the create method, then passes "x" for
// each parameter. A method without parameters gets an empty list, so one helper fits both forms.
template <class I, class... Arguments>
auto maker(Ad (I::*create)(const Arguments&...)) {
    // The plugin is made when a test calls this, not when the table is built: GoogleTest evaluates
    // the table while registering tests, before a fixture exists.
    return [create] {
        const auto plugin = core::PluginManager::createPlugin<I>();
        // The creating function keeps a raw pointer on purpose. If it shared ownership, resetting
        // the fixture's bridge would not release the plugin, and the tests about a bridge that is
        // gone would test nothing.
        return std::pair(plugin,
                         [create, bridge = plugin.get()] { return (bridge->*create)(Arguments("x")...); });
    };
}

// Both Unity ads use the same tags and texts, so they differ just in the create method and in what
// an unrewarded close means.
Member unityMember(std::string name, Ad (unity_ads::IBridge::*create)(const std::string&),
                   AdResult withoutReward) {
    // Designated initializers must follow the order of the fields in Member. The fields skipped
    // here stay empty: Unity has no load message, failed load, click or reported network in these
    // tests.
    return {.name = std::move(name),
            .make = maker(create),
            .show = {"UnityAdsBridgeShowRewardedAd", "x"},
            .loaded = {"UnityAdsBridgeOnLoaded", "x"},
            .failedToShow = {"UnityAdsBridgeOnFailedToShow", FailureOfX},
            .closedWithReward = {"UnityAdsBridgeOnClosed", XRewarded},
            .closedWithout = {"UnityAdsBridgeOnClosed", XUnrewarded},
            .withoutReward = withoutReward};
}

// IronSource and AppLovin events carry no ad id, while those of Unity and Vungle name the ad "x",
// as plain text or as JSON. An IronSource interstitial may close with an empty text, which still
// completes the show.
std::vector<Member> family() {
    return {
        {.name = "IronSourceInterstitial",
         .make = maker(&iron_source::IBridge::createInterstitialAd),
         .load = {"IronSourceBridgeLoadInterstitialAd", ""},
         .show = {"IronSourceBridgeShowInterstitialAd", "x"},
         .loaded = {"IronSourceBridgeOnInterstitialAdLoaded", ""},
         .failedToLoad = {"IronSourceBridgeOnInterstitialAdFailedToLoad", Failure},
         .failedToShow = {"IronSourceBridgeOnInterstitialAdFailedToShow", Failure},
         .clicked = {"IronSourceBridgeOnInterstitialAdClicked", ""},
         .closedWithReward = {"IronSourceBridgeOnInterstitialAdClosed", "true"},
         .closedWithout = {"IronSourceBridgeOnInterstitialAdClosed", ""},
         .withoutReward = AdResult::Completed,
         .reportedNetwork = "iron_source"},
        {.name = "IronSourceRewarded",
         .make = maker(&iron_source::IBridge::createRewardedAd),
         .show = {"IronSourceBridgeShowRewardedAd", "x"},
         .loaded = {"IronSourceBridgeOnRewardedAdLoaded", ""},
         .failedToShow = {"IronSourceBridgeOnRewardedAdFailedToShow", Failure},
         .clicked = {"IronSourceBridgeOnRewardedAdClicked", ""},
         .closedWithReward = {"IronSourceBridgeOnRewardedAdClosed", "true"},
         .closedWithout = {"IronSourceBridgeOnRewardedAdClosed", "false"}},
        {.name = "AppLovinRewarded",
         .make = maker(&app_lovin::IBridge::createRewardedAd),
         .load = {"AppLovinBridgeLoadRewardedAd", ""},
         .show = {"AppLovinBridgeShowRewardedAd", ""},
         .loaded = {"AppLovinBridgeOnRewardedAdLoaded", ""},
         .failedToLoad = {"AppLovinBridgeOnRewardedAdFailedToLoad", Failure},
         .clicked = {"AppLovinBridgeOnRewardedAdClicked", ""},
         .closedWithReward = {"AppLovinBridgeOnRewardedAdClosed", "true"},
         .closedWithout = {"AppLovinBridgeOnRewardedAdClosed", "false"},
         .reportedNetwork = "app_lovin"},
        unityMember("UnityInterstitial", &unity_ads::IBridge::createInterstitialAd, AdResult::Completed),
        unityMember("UnityRewarded", &unity_ads::IBridge::createRewardedAd, AdResult::Canceled),
        {.name = "VungleRewarded",
         .make = maker(&vungle::IBridge::createRewardedAd),
         .load = {"VungleBridgeLoadRewardedAd", "x"},
         .show = {"VungleBridgeShowRewardedAd", "x"},
         .loaded = {"VungleBridgeOnLoaded", R"({"ad_id":"x"})"},
         .failedToLoad = {"VungleBridgeOnFailedToLoad", FailureOfX},
         .failedToShow = {"VungleBridgeOnFailedToShow", FailureOfX},
         .clicked = {"VungleBridgeOnClicked", "x"},
         .closedWithReward = {"VungleBridgeOnClosed", XRewarded},
         .closedWithout = {"VungleBridgeOnClosed", XUnrewarded}},
    };
}

/// The Java side has every ad ready, and sends no event by itself.
class EventRouting : public BridgeTest {
protected:
    EventRouting() {
        // The star makes one answer stand for all tags with the prefix. It is also why a Unity ad
        // can finish loading without an event.
        for (const std::string prefix :
             {"IronSourceBridge", "AppLovinBridge", "UnityAdsBridge", "VungleBridge"}) {
            host.answer(prefix + "*", "true");
        }
    }

    // This overload hides the one with two arguments in the base class, so the call has to be
    // qualified to compile.
    void receive(const Message& event) { BridgeTest::receive(event.tag, event.text); }
};

// Keeps the plugin and the ad in separate pointers, so that a test can release either one and see
// what the other does.
class EventDrivenAd : public EventRouting, public WithParamInterface<Member> {
protected:
    // The member initializer has already bound the parameter when this body runs. The messages
    // sent while making the plugin and the ad are dropped at the end, so a test finds just those
    // that it causes itself.
    EventDrivenAd() {
        std::tie(bridge, create) = member.make();
        ad = create();
        ad->addObserver(
            {.onLoaded = [this] { heard.emplace_back("loaded"); },
             .onLoadResult = [this](const ads::AdLoadResult& result) { results.push_back(result); },
             .onClicked = [this] { heard.emplace_back("clicked"); }});
        host.takeTraffic();
    }

    // Brings the ad to the point where its show is under way and returns that show, still running.
    // The loaded event is sent to the members that do not wait for it too, and does them no harm.
    // The load's traffic is dropped, so the next takeTraffic() starts with the show message.
    Started<AdResult> loadAndShow() {
        const Started loaded(ad->load());
        receive(member.loaded);
        EXPECT_TRUE(loaded.get());
        host.takeTraffic();
        return Started(ad->show());
    }

    const Member& member = GetParam();
    // Declared before create and ad, so it is destroyed after them, and the raw pointer inside
    // create does not outlive the plugin in an ordinary test.
    std::shared_ptr<core::IPlugin> bridge;
    std::function<Ad()> create;
    Ad ad;
    Lines heard;
    std::vector<ads::AdLoadResult> results;
};

// A suite of its own, because GoogleTest instantiates a whole suite with one list of parameters,
// and these tests need a member with a failedToLoad event.
class WaitingAd : public EventDrivenAd {};

// Drops the members that do not wait, which leaves three of the six.
std::vector<Member> waitingMembers() {
    auto members = family();
    std::erase_if(members, std::not_fn(&Member::waitsForLoads));
    return members;
}

// The empty first argument leaves out the prefix, so a test is called, for example,
// EventDrivenAd.AnUnreadableEndFailsTheShow/UnityRewarded.
INSTANTIATE_TEST_SUITE_P(, EventDrivenAd, ValuesIn(family()),
                         [](const auto& test) { return test.param.name; });
INSTANTIATE_TEST_SUITE_P(, WaitingAd, ValuesIn(waitingMembers()),
                         [](const auto& test) { return test.param.name; });

// The same ad is loaded and shown again for each ending, so this also proves that an ad can be
// used more than once.
TEST_P(EventDrivenAd, AShowLastsUntilTheEventThatEndsIt) {
    const std::pair<Message, AdResult> endings[] = {{member.closedWithReward, AdResult::Completed},
                                                    {member.closedWithout, member.withoutReward},
                                                    {member.failedToShow, AdResult::Failed}};
    for (const auto& [event, result] : endings) {
        if (!event.tag.empty()) {
            const auto shown = loadAndShow();
            EXPECT_THAT(host.takeTraffic(), ElementsAre(member.show));
            // Letting time pass must not end the show: there is no timeout within this span, and
            // just the event counts.
            advance(120);
            EXPECT_FALSE(shown.done());
            receive(event);
            EXPECT_EQ(shown.get(), result) << event;
        }
    }
    EXPECT_THAT(errors(), IsEmpty());
}

// A show must not hang when its last event cannot be parsed. Even a close event then yields
// Failed, never a reward.
TEST_P(EventDrivenAd, AnUnreadableEndFailsTheShow) {
    for (const Message& event : {member.failedToShow, member.closedWithReward}) {
        // Only texts in JSON can be unreadable. IronSource closes with a bare "true", so just its
        // failure is tried, and AppLovinRewarded has no JSON ending, so both of its events are
        // skipped.
        if (!event.text.starts_with('{')) {
            continue;
        }
        // Nothing at all, JSON of the wrong kind, an object without the needed fields, and one
        // whose fields are present but have wrong types. The last has a wrong type for every
        // format in the table: a number as the id, a string as the code.
        for (const char* text :
             {"", "[]", R"({"ad_id":"x"})", R"({"ad_id":1,"code":"3","message":"m","rewarded":true})"}) {
            SCOPED_TRACE(event.tag + text);
            const auto shown = loadAndShow();
            receive({event.tag, text});
            EXPECT_EQ(shown.get(), AdResult::Failed);
            EXPECT_THAT(errors(), ElementsAre(HasSubstr("unreadable")));
        }
    }
}

// A loaded event without a load() is an error for members that wait for loads and normal for the
// others, but observers are told in both cases. No AdLoadResult comes, since there was no load to
// report on.
TEST_P(EventDrivenAd, ObserversHearOfClicksAndOfLoadsThatNobodyAskedFor) {
    receive(member.loaded);
    // On an empty list Each() holds trivially, so the size alone decides for the members that do
    // not wait.
    EXPECT_THAT(errors(), AllOf(SizeIs(member.waitsForLoads() ? 1 : 0),
                                Each(EndsWith(": this ad is expected to be loading"))));
    Lines expected{"loaded"};
    if (!member.clicked.tag.empty()) {
        receive(member.clicked);
        expected.emplace_back("clicked");
    }
    EXPECT_EQ(heard, expected);
    EXPECT_THAT(results, IsEmpty());
}

// The observer destroys the ad while the bridge is still delivering the event to it, so delivery
// must cope with an ad that vanishes under it.
TEST_P(EventDrivenAd, ItsDestructionMakesTheBridgeForgetItEvenFromInsideAnEvent) {
    const std::weak_ptr<ads::IFullScreenAd> first = ad;
    // The fixture gives up its reference here, yet the ad lives on until destroy(), which is why
    // the raw pointer stays valid. The observer has to capture this pointer too: a shared one
    // would make the ad own itself.
    ads::IAd* const unheld = std::exchange(ad, nullptr).get();
    unheld->addObserver({.onLoaded = [unheld] { unheld->destroy(); }});
    receive(member.loaded);
    EXPECT_TRUE(first.expired());
    EXPECT_THAT(host.takeTraffic(), IsEmpty());
    // The id "x" is free again, so the bridge can make a new ad with it.
    EXPECT_NE(create(), nullptr);
}

TEST_P(EventDrivenAd, OnceItsBridgeIsGoneItFailsAtOnceAndSendsNothing) {
    // The ad is loaded first, so the failures below come from the lost bridge and not from an ad
    // that was never ready.
    const Started loaded(ad->load());
    receive(member.loaded);
    // This is the last owner of the plugin, as create holds no share.
    bridge.reset();
    host.takeTraffic();

    EXPECT_EQ(finish(ad->show()), AdResult::Failed);
    EXPECT_FALSE(finish(ad->load()));
    // Must be harmless without a bridge, and must not send a message either.
    ad->destroy();
    EXPECT_THAT(host.takeTraffic(), IsEmpty());
}

TEST_P(EventDrivenAd, ASecondBridgeMustWaitForTheFirstToBeDestroyed) {
    // The refused second plugin must leave the handlers of the first in place, which the show
    // after it proves.
    EXPECT_THROW(member.make(), std::runtime_error);
    const auto shown = loadAndShow();
    receive(member.closedWithReward);
    EXPECT_EQ(shown.get(), AdResult::Completed);

    // The fixture still holds its pointer here, so it is destroy() that makes room for a new
    // plugin, not the release of the old one.
    bridge->destroy();
    EXPECT_NO_THROW(member.make());
}

TEST_P(WaitingAd, ALoadLastsUntilItsEventAndIsReportedIfTheNetworkDoesThat) {
    // The failure comes first, so the second round also shows that an ad can be loaded again after
    // a failed load.
    for (const auto& [event, outcome] : {std::pair{member.failedToLoad, false}, {member.loaded, true}}) {
        const Started loaded(ad->load());
        EXPECT_THAT(host.takeTraffic(), ElementsAre(member.load));
        EXPECT_FALSE(loaded.done());
        receive(event);
        EXPECT_EQ(loaded.get(), outcome);
    }
    std::vector<ads::AdLoadResult> expected;
    if (!member.reportedNetwork.empty()) {
        // In the order of the rounds above: code 3 and "m" are read from Failure, and the success
        // leaves these fields at their defaults. VungleRewarded names no network and expects an
        // empty list.
        expected = {{member.reportedNetwork, false, 3, "m"}, {member.reportedNetwork, true}};
    }
    EXPECT_EQ(results, expected);
    // One entry for two loads: a failed load does not call onLoaded.
    EXPECT_THAT(heard, ElementsAre("loaded"));
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_P(WaitingAd, AnUnreadableFailureEndsTheLoad) {
    // No text, broken JSON, an object without the message, and a code of the wrong type. None may
    // leave the load waiting, even where the text does not say which ad it means.
    for (const char* text : {"", "{", R"({"ad_id":"x"})", R"({"code":"3","message":"m"})"}) {
        const Started loaded(ad->load());
        receive({member.failedToLoad.tag, text});
        EXPECT_FALSE(loaded.get()) << text;
        EXPECT_THAT(errors(), ElementsAre(HasSubstr("unreadable")));
    }
}

TEST_P(WaitingAd, WhoeverAwaitsALoadMayReleaseTheAdAndTheBridge) {
    // The coroutine takes references to the fixture's own pointers, so resetting them inside it
    // really releases the ad and the plugin. That happens as soon as the load resumes, in the
    // middle of the event.
    const auto loadAndRelease = [](Ad& held, std::shared_ptr<core::IPlugin>& plugin) -> core::Task<bool> {
        const bool loaded = co_await held->load();
        held.reset();
        plugin.reset();
        co_return loaded;
    };
    const Started loaded(loadAndRelease(ad, bridge));
    receive(member.loaded);
    EXPECT_TRUE(loaded.get());
    // In an ordinary load the observer hears "loaded". Here the ad is gone before its observers
    // would be told.
    EXPECT_THAT(heard, IsEmpty());
}

TEST_P(WaitingAd, AnEventThatComesAfterTheAdAndTheBridgeAreGoneIsDropped) {
    const Started loaded(ad->load());
    ad.reset();
    bridge.reset();
    receive(member.loaded);
    // The load neither succeeds nor fails: with the ad and the bridge gone, nothing is left to
    // resume it.
    EXPECT_FALSE(loaded.done());
    EXPECT_THAT(errors(), Contains(EndsWith("doesn't exist!")));
}

// No ad is created here, so the events find none. The table records which of them end the show
// that the shared displayer has in progress, and with what result; an empty optional means that
// the show goes on. The networks differ: an unknown ad's failure to show ends it for Unity but not
// for IronSource or Vungle.
TEST_F(EventRouting, SomeEventsThatFindNoAdEndAnotherNetworksShow) {
    // Held until the end of the test, so that the handlers of the plugins stay registered.
    const std::shared_ptr<core::IPlugin> bridges[] = {
        plugin<iron_source::IBridge>(), plugin<app_lovin::IBridge>(), plugin<unity_ads::IBridge>(),
        plugin<vungle::IBridge>()};
    const std::pair<Message, std::optional<AdResult>> cases[] = {
        {{"IronSourceBridgeOnInterstitialAdClosed", ""}, AdResult::Completed},
        {{"IronSourceBridgeOnRewardedAdClosed", "true"}, AdResult::Completed},
        {{"IronSourceBridgeOnRewardedAdClosed", "false"}, AdResult::Canceled},
        {{"IronSourceBridgeOnInterstitialAdFailedToShow", Failure}, {}},
        {{"IronSourceBridgeOnRewardedAdFailedToShow", Failure}, {}},
        {{"AppLovinBridgeOnRewardedAdClosed", "true"}, {}},
        {{"AppLovinBridgeOnInterstitialAdLoaded", ""}, {}},
        {{"AppLovinBridgeOnInterstitialAdFailedToLoad", Failure}, {}},
        {{"AppLovinBridgeOnInterstitialAdClicked", ""}, {}},
        {{"AppLovinBridgeOnInterstitialAdClosed", ""}, {}},
        {{"UnityAdsBridgeOnClosed", XRewarded}, AdResult::Completed},
        {{"UnityAdsBridgeOnClosed", XUnrewarded}, AdResult::Canceled},
        {{"UnityAdsBridgeOnFailedToShow", FailureOfX}, AdResult::Failed},
        {{"VungleBridgeOnClosed", XRewarded}, AdResult::Completed},
        {{"VungleBridgeOnClosed", XUnrewarded}, AdResult::Canceled},
        {{"VungleBridgeOnFailedToShow", FailureOfX}, {}},
        {{"VungleBridgeOnFailedToLoad", FailureOfX}, {}},
    };
    const auto displayer = ads::MediationManager::getInstance().getAdDisplayer();
    for (const auto& [event, result] : cases) {
        // The empty function displays nothing, so this show belongs to none of the four networks.
        const Started shown(displayer->process([] {}));
        receive(event);
        EXPECT_EQ(shown.done() ? std::optional(shown.get()) : std::nullopt, result) << event;
        // Ends the shows that the event left running, so the next case starts afresh. The same
        // event is then sent once more with no show in progress, and must not log an error.
        displayer->resolve(AdResult::Failed);
        receive(event);
    }
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(EventRouting, EventsThatNobodyWaitsForAreErrorsExceptAnIronSourceLoadFailure) {
    const auto iron = plugin<iron_source::IBridge>();
    const auto lovin = plugin<app_lovin::IBridge>();
    const auto unity = plugin<unity_ads::IBridge>();
    // These ads exist but are neither loading nor showing. That makes a close event an error here,
    // while the same event is silent when there is no ad at all.
    const Ad held[] = {iron->createInterstitialAd("x"), lovin->createRewardedAd()};

    receive({"IronSourceBridgeOnInterstitialAdFailedToLoad", Failure});
    receive({"AppLovinBridgeOnRewardedAdFailedToLoad", Failure});
    receive({"IronSourceBridgeOnInterstitialAdClosed", ""});
    receive({"UnityAdsBridgeOnLoaded", "y"});
    // Four events, three errors: the first event, the IronSource load failure, leaves no line.
    EXPECT_THAT(errors(), ElementsAre(EndsWith(": this ad is expected to be loading"),
                                      EndsWith(": this ad is expected to be displaying"),
                                      EndsWith(": unexpected adId = y")));
}

TEST_F(EventRouting, UnitysOwnShowIsNotEndedByTheFirstCloseOfAnUnknownAd) {
    const auto unity = plugin<unity_ads::IBridge>();
    const Ad ad = unity->createInterstitialAd("y");
    // Unity needs no event for this, because the host answers "true".
    ASSERT_TRUE(finish(ad->load()));
    const Started shown(ad->show());
    receive({"UnityAdsBridgeOnClosed", XUnrewarded});
    EXPECT_FALSE(shown.done());
    receive({"UnityAdsBridgeOnClosed", XUnrewarded});
    // The second close for the unknown "x" does end the show of "y". The result is Canceled,
    // although an unrewarded close of the interstitial itself would give Completed, so the rule
    // for unknown ads is at work.
    EXPECT_EQ(shown.get(), AdResult::Canceled);
}

TEST_F(EventRouting, AVungleLoadEventThatNamesNoAdEndsTheLoadsThatWereWaiting) {
    const auto vungle = plugin<vungle::IBridge>();
    // Loads the second ad as soon as the first load ends, whatever its outcome, so the second load
    // begins inside the very event that ended the first. The ads are taken by value, which keeps
    // them alive in the coroutine.
    const auto loadInTurn = [](Ad first, Ad second) -> core::Task<bool> {
        co_await first->load();
        co_return co_await second->load();
    };
    const Started x(vungle->createRewardedAd("x")->load());
    const Started y(vungle->createRewardedAd("y")->load());
    const Started z(loadInTurn(vungle->createRewardedAd("a"), vungle->createRewardedAd("z")));

    // The text lacks a message but names "x", so the load of "x" fails and the others go on.
    receive({"VungleBridgeOnFailedToLoad", R"({"ad_id":"x"})"});
    EXPECT_FALSE(x.get());
    EXPECT_FALSE(y.done());

    // A bare "y" is not the expected JSON and so names no ad. The loads of "y" and "a" then end as
    // failures, although the event is called loaded. The load of "z", begun during this event,
    // must not be swept up with them.
    receive({"VungleBridgeOnLoaded", "y"});
    EXPECT_FALSE(y.get());
    EXPECT_FALSE(z.done());

    receive({"VungleBridgeOnLoaded", R"({"ad_id":"z"})"});
    EXPECT_TRUE(z.get());
}

} // namespace
} // namespace qo
