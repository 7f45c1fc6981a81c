/*
 * Runs the ads manager from a JSON document against a scripted host, where tests set the answer to
 * a message tag and then read which messages were sent. Small builders assemble the documents, and
 * the fixture starts the manager, shows a slot and moves the clock by hand, so time-outs and
 * intervals need no real waiting. The first tests cover which documents are accepted, the next
 * ones how networks start in turn and slots fill, and the last ones what a show returns. The
 * parameterised suite at the end takes a rewarded ad through its whole life on six networks.
 */
#include "qo/ads/NullAd.hpp"
#include "qo/services/DefaultAdsManager.hpp"
#include "qo/services/NetworkConfigManager.hpp"
#include "tests/support/qo/FakeAds.hpp"
#include "tests/support/qo/HostTest.hpp"

#include <nlohmann/json.hpp>

namespace qo::services {
namespace {

using ads::AdFormat;
using ads::AdResult;
using nlohmann::json;
using support::Answer;
using support::Message;
using support::Started;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The two fixed keys are written last, so they win over the same keys in the extra ones.
json network(const std::string& name, json more = json::object()) {
    more.update({{"network", name}, {"app_id", "key"}});
    return more;
}

// The default id is the one in which the scripted tags of most tests end, as in
// AdMobRewardedAd_load_x.
json instance(const std::string& network, const std::string& id = "x") {
    return {{"network", network}, {"id", id}};
}

// The interval is JSON rather than a number, so that tests can also pass a text, a truth value or
// a number out of range.
json ad(const std::string& format, json instance, json interval = 0) {
    return {{"format", format}, {"instance", std::move(instance)}, {"interval", std::move(interval)}};
}

// The parameters are array_t because a braced list of pairs that begin with a string would become
// an object when made into plain json.
std::string document(const json::array_t& networks, const json::array_t& ads = {}) {
    return json{{"networks", networks}, {"ads", ads}}.dump();
}

std::string withAd(const json& entry) {
    return document({}, {entry});
}

// Puts depth empty lists inside one another as the instance. The text is built by hand, and its
// list of networks is null, which the reader accepts as well.
std::string nested(std::size_t depth) {
    return R"({"networks":null,"ads":[{"format":"rect","instance":)" + std::string(depth, '[') +
           std::string(depth, ']') + "}]}";
}

TEST(AdsDocuments, AnyErrorRejectsTheWholeWithOneOfTheReadersErrors) {
    const json some = instance("ad_mob");
    // Where both keys are missing, the networks are named, so they are read first. A good entry
    // ahead of a bad one does not save the document. The limits are one step past the 32-bit range
    // on either side. A plain conversion by the JSON library would turn true into 1, so the reader
    // has to refuse it itself. Depth 33 is the first to fail, and 200'000 must end in the same
    // error instead of using up the stack.
    const std::pair<std::string, std::string> cases[]{
        {"not JSON", "parse_error"},
        {"[]", "type_error"},
        {R"({"networks":[]})", "key 'ads'"},
        {"{}", "key 'networks'"},
        {R"({"networks":"ad_mob","ads":[]})", "type_error"},
        {document({{{"network", "vungle"}}}), "key 'app_id'"},
        {document({network("vungle", {{"time_out", nullptr}})}), "type_error"},
        {document({network("unity_ads", {{"time_out", 1e300}})}), "32 bits"},
        {document({network("unity_ads", {{"time_out", true}})}), "type_error"},
        {document({}, {ad("rewarded", some), {{"format", "rewarded"}}}), "key 'instance'"},
        {withAd(ad("interstitial", some, "30")), "type_error"},
        {withAd(ad("app_open", some, 2147483648)), "32 bits"},
        {withAd(ad("app_open", some, -2147483649)), "32 bits"},
        {withAd(ad("interstitial", some, true)), "type_error"},
        {withAd(ad("banner", json::array({some, nullptr}))), "type_error"},
        {withAd(ad("banner", {{"network", "ad_mob"}, {"id", 7}})), "type_error"},
        {nested(33), "nested too deeply"},
        {nested(200'000), "nested too deeply"},
    };
    for (const auto& [text, error] : cases) {
        // The braces matter: with round brackets this would declare a variable called text instead
        // of reading the document. The message prints 200 characters at most, as one case is
        // 400'000 brackets long.
        EXPECT_THAT([&] { DefaultAdsManager{text}; },
                    testing::ThrowsMessage<json::exception>(HasSubstr(error)))
            << text.substr(0, 200);
    }
}

TEST(AdsDocuments, ANegativeNumberAndWhatIsUnknownOrUnusedAreNoError) {
    // Fractions are cut off before the range is checked, so -2147483648.9 still fits. Names are
    // case sensitive: Banner and Vungle count as unknown, and what their entries lack is not
    // missed. The interval of a rewarded ad and the time-out of ad_mob are not read, so their type
    // does not matter.
    for (const std::string& text : {
             document({network("vungle", {{"time_out", -5}})}),
             withAd(ad("app_open", instance("ad_mob"), -1)),
             withAd(ad("interstitial", instance("ad_mob"), -2147483648.9)),
             nested(32),
             withAd({{"format", "Banner"}}),
             withAd(ad("rewarded", {{"network", "nobody"}}, "never read")),
             withAd(ad("app_open", json::array(), 2147483647.9)),
             document({{{"network", "Vungle"}}, network("ad_mob", {{"time_out", "never read"}})}),
         }) {
        EXPECT_NO_THROW(DefaultAdsManager{text}) << text;
    }
}

class AdsManager : public support::HostTest {
protected:
    AdsManager() {
        // With the height fixed at 320 points, the width follows from the shape of the screen. The
        // banner test relies on this to turn points into pixels.
        screen.setDesignResolution({480, 320}, stage::FitPolicy::FixedHeight);
        // A show depends on this answer: with "false" it ends in NoInternet.
        host.answer("Platform_testConnection", "true");
    }

    // Does not move the clock, so a caller can act on the manager while it is still starting.
    Started<bool> begin(const std::string& text) {
        manager = std::make_unique<DefaultAdsManager>(text);
        return Started(manager->initialize());
    }

    // Gives the start-up a quarter of a second and stops if it has not succeeded. It returns
    // nothing because ASSERT_TRUE needs a void function.
    void start(const json::array_t& networks, const json::array_t& ads) {
        const auto started = begin(document(networks, ads));
        advance(0.25f);
        ASSERT_TRUE(started.get());
    }

    // Half a second is enough for the scripted load, show and close to go back and forth.
    AdResult show(ads::IFullScreenAd& slot) {
        const Started shown(slot.show());
        advance(0.5f);
        return shown.get();
    }

    // Lets the ad with this id load: the request itself gets no reply, and the host then sends the
    // loaded message.
    void fill(const std::string& prefix, const std::string& id) {
        host.answer(prefix + "_load_" + id, Answer::none().then(prefix + "_onLoaded_" + id));
    }

    auto errors() { return log.take(stage::LogLevel::Error); }

    std::unique_ptr<DefaultAdsManager> manager;
};

TEST_F(AdsManager, NetworksStartInTurnAndOnlyTwoOfThemHaveATimeOut) {
    // No network gets its answer until the test releases it, and the answer is then "false".
    // Start-up has to go on and succeed all the same.
    host.answer("*BridgeInitialize", Answer::reply("false").late());
    // The networks may also be an object. Its keys are kept sorted, so the start order is a, b, c,
    // d: the reverse of how they are written here.
    const json networks{{"d", network("app_lovin")},
                        {"c", network("vungle")},
                        {"b", network("unity_ads", {{"time_out", 5.9}})},
                        {"a", network("ad_mob")}};
    const auto started =
        begin(json{{"networks", networks}, {"ads", {ad("rewarded", instance("ad_mob"))}}}.dump());
    // Delivers waiting answers before moving the clock, so that a network just released hands over
    // first. Taking the texts removes them, so each call sees only the networks announced since
    // the last one.
    const auto announcedAfter = [&](float seconds) {
        deliver();
        scheduler.advance(seconds);
        return host.takeTexts("addPlugin");
    };
    // AdMob is still being waited for after 1000 seconds, so it has no time-out.
    EXPECT_THAT(announcedAfter(1000), ElementsAre("AdMob"));
    host.release("AdMob*");
    // The time-out of 5.9 is cut to 5: UnityAds still holds the line at 4.9 seconds and has given
    // way to Vungle at 5.1.
    EXPECT_THAT(announcedAfter(4.9f), ElementsAre("UnityAds"));
    EXPECT_THAT(announcedAfter(0.2f), ElementsAre("Vungle"));
    // Vungle names no time-out and gets 30 seconds: nothing happens at 29.9, and AppLovin follows
    // at 30.1.
    EXPECT_THAT(announcedAfter(29.9f), IsEmpty());
    EXPECT_THAT(announcedAfter(0.2f), ElementsAre("AppLovin"));
    // The slot exists already, but AppLovin is still holding up the start.
    EXPECT_EQ(finish(manager->getRewardedAd()->show()), AdResult::NotInitialized);

    host.release();
    deliver();
    EXPECT_TRUE(started.get());
    EXPECT_THAT(host.takeTexts("*BridgeInitialize"),
                ElementsAre("", R"({"gameId":"key","testModeEnabled":false})", R"({"appId":"key"})", "key"));
    // One load in all: the show that was turned away during start-up did not add another.
    EXPECT_EQ(host.takeTraffic("AdMobRewardedAd_load_x").size(), 1U);
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(AdsManager, ATimeOutOfZeroHoldsNothingUp) {
    // The result is read without moving the clock, so the start may not wait even for one tick.
    EXPECT_TRUE(
        begin(document({network("vungle", {{"time_out", 0}})}, {ad("rewarded", instance("vungle"))})).get());
    EXPECT_EQ(host.takeTraffic("VungleBridgeInitialize").size(), 1U);
    EXPECT_THAT(host.takeTexts("VungleBridgeLoadRewardedAd"), ElementsAre("x"));
}

TEST_F(AdsManager, ANegativeTimeWaitsNoTime) {
    fill("AdMobInterstitialAd", "x");
    host.answer("AdMobInterstitialAd_isLoaded_x", "true");
    host.answer("AdMobInterstitialAd_show_x", Answer::none().then("AdMobInterstitialAd_onClosed_x"));
    manager = std::make_unique<DefaultAdsManager>(
        document({network("ad_mob"), network("unity_ads", {{"time_out", -5}}),
                  network("vungle", {{"time_out", -2147483648}})},
                 {ad("interstitial", instance("ad_mob"), -1)}));
    // Both negative time-outs have to count as no wait, including the lowest 32-bit number, which
    // cannot be negated without overflow.
    EXPECT_TRUE(finish(manager->initialize()));
    EXPECT_EQ(host.takeTraffic("VungleBridgeInitialize").size(), 1U);

    const auto slot = manager->getInterstitialAd();
    EXPECT_EQ(show(*slot), AdResult::Completed);
    // An interval still running would give Capped, so NotLoaded shows that the -1 blocks nothing.
    EXPECT_EQ(show(*slot), AdResult::NotLoaded) << "The network refuses a load so soon, the interval nothing";
    EXPECT_THAT(log.take(stage::AssertionTag), IsEmpty());
}

TEST_F(AdsManager, EachNetworkMakesTheFormatsThatItOffers) {
    // For each format in turn: a banner's size code, '+' for a full-screen ad, or '-' for the null ad.
    const std::pair<std::string, std::string> offers[]{{"ad_mob", "03++++"},       {"app_lovin", "-----+"},
                                                       {"facebook_ads", "03-+-+"}, {"iron_source", "02-+-+"},
                                                       {"unity_ads", "0--+-+"},    {"vungle", "-----+"},
                                                       {"nobody", "------"}};
    // The position in the table is cast to the network's number, so the rows must stay in the
    // order of that enumeration.
    for (int kind = 0; const auto& [name, expected] : offers) {
        NetworkConfigManager networks(json::parse(document({network(name)})));
        finish(networks.initialize());
        std::string offer;
        // Null closes the list of formats and so serves as their count. The first two formats are
        // the banners, whose null ad must offer the banner interface too.
        for (int format = 0; format < static_cast<int>(AdFormat::Null); ++format) {
            const auto made =
                networks.createAd(ads::AdNetwork{kind}, AdFormat{format}, std::to_string(format));
            // A format that the network lacks still yields an object, a null ad, so callers need
            // no check for a null pointer.
            ASSERT_TRUE(made);
            EXPECT_EQ(dynamic_cast<ads::IBannerAd*>(made.get()) != nullptr, format < 2);
            // Taken on every round, so that a request from the previous format cannot be mistaken
            // for this one's.
            const auto requests = host.takeTexts("*CreateBannerAd");
            offer += dynamic_cast<ads::NullAd*>(made.get()) != nullptr ? "-"
                     : requests.empty()                                ? "+"
                                        : json::parse(requests[0]).at("adSize").dump();
            // Or a network with a single banner would hand it out again as the rectangle.
            made->destroy();
        }
        EXPECT_EQ(offer, expected) << name;
        ++kind;
    }
}

TEST_F(AdsManager, TheSlotsFillInOrderFromEachFormatsFirstEntry) {
    // Listed in the reverse of the expected load order, with a second entry for each format. The
    // loads can then come out right only if the slots fix the order and the first entry wins.
    json::array_t ads;
    for (const char* format :
         {"rewarded", "rewarded_interstitial", "interstitial", "app_open", "rect", "banner"}) {
        ads.push_back(ad(format, instance("ad_mob", format)));
        ads.push_back(ad(format, instance("ad_mob", "unused")));
    }
    host.answer("AdMob*", "true");
    // Set after the wildcard, because the banner needs a size as JSON and cannot use the plain
    // "true".
    host.answer("AdMobBridgeGetBannerAdSize", R"({"height":1,"width":1})");
    start({network("ad_mob")}, ads);
    std::vector<std::string> loads;
    for (const Message& message : host.takeTraffic()) {
        if (message.tag.find("_load_") != std::string::npos) {
            loads.push_back(message.tag);
        }
    }
    // Has to stop the test on a mismatch, as the loop below uses the positions in this list as
    // indices into the six slots.
    ASSERT_THAT(loads, ElementsAre("AdMobBannerAd_load_banner", "AdMobBannerAd_load_rect",
                                   "AdMobAppOpenAd_load_app_open", "AdMobInterstitialAd_load_interstitial",
                                   "AdMobRewardedInterstitialAd_load_rewarded_interstitial",
                                   "AdMobRewardedAd_load_rewarded"));
    const std::shared_ptr<ads::IAd> slots[]{manager->getBannerAd(),
                                            manager->getRectangleAd(),
                                            manager->getAppOpenAd(),
                                            manager->getInterstitialAd(),
                                            manager->getRewardedInterstitialAd(),
                                            manager->getRewardedAd()};
    for (std::size_t i = 0; i < loads.size(); ++i) {
        // Still empty after the messages for the earlier slots, so a loaded message reaches just
        // the ad it names.
        EXPECT_FALSE(slots[i]->isLoaded());
        // Turns the request into its reply in place: AdMobBannerAd_load_banner becomes
        // AdMobBannerAd_onLoaded_banner. The 6 is the length of "_load_".
        host.send(loads[i].replace(loads[i].find("_load_"), 6, "_onLoaded_"));
        deliver();
        EXPECT_TRUE(slots[i]->isLoaded()) << loads[i];
    }
}

TEST_F(AdsManager, ANetworkOrASlotThatThrowsIsWithdrawnAndTheOthersComeUp) {
    // Not JSON, so the banner throws while it reads its size. Its ad is then destroyed and a load
    // on the slot gives false.
    host.answer("AdMobBridgeGetBannerAdSize", "wide");
    host.answer("IronSourceBridgeLoadInterstitialAd",
                Answer::none().then("IronSourceBridgeOnInterstitialAdLoaded"));
    fill("AdMobRewardedAd", "r");
    // The second iron_source cannot register its handlers, which the first one holds already. It
    // is withdrawn, while the first goes on to serve the interstitial.
    start({network("iron_source"), network("iron_source"), network("ad_mob")},
          {ad("banner", instance("ad_mob", "b")), ad("interstitial", instance("iron_source")),
           ad("rewarded", instance("ad_mob", "r"))});

    EXPECT_THAT(errors(), ElementsAre(HasSubstr("Failed to register handler"), HasSubstr("parse_error")));
    EXPECT_THAT(host.takeTexts("removePlugin"), ElementsAre("IronSource"));
    EXPECT_THAT(host.takeTexts("AdMobBridgeDestroyAd"), ElementsAre("b"));
    EXPECT_FALSE(finish(manager->getBannerAd()->load()));
    EXPECT_TRUE(manager->getInterstitialAd()->isLoaded());
    EXPECT_TRUE(manager->getRewardedAd()->isLoaded());
}

TEST_F(AdsManager, AnInstanceThatYieldsNoAdIsANullAdAndAFormatWithoutAnEntryIsEmpty) {
    // The bridge refuses to create the ad, which leaves a null ad in the slot. The two vungle
    // entries get there another way, as the document does not list that network.
    host.answer("AdMobBridgeCreateRewardedAd", "false");
    start({network("ad_mob")}, {ad("banner", instance("vungle")), ad("interstitial", instance("vungle")),
                                ad("rewarded", {{"network", "ad_mob"}})});
    // The entry has no id; that is no error, and the bridge is asked with an empty one.
    EXPECT_THAT(host.takeTexts("AdMobBridgeCreateRewardedAd"), ElementsAre(""));
    EXPECT_FALSE(finish(manager->getBannerAd()->load()));
    EXPECT_EQ(show(*manager->getInterstitialAd()), AdResult::NotLoaded);
    EXPECT_EQ(show(*manager->getRewardedAd()), AdResult::NotLoaded);
    // No entry names this format, so the result differs from the NotLoaded of a slot that holds a
    // null ad.
    EXPECT_EQ(show(*manager->getAppOpenAd()), AdResult::NotInitialized);
}

TEST_F(AdsManager, TestDevicesAndTheTestSuiteReachTheBridgesThatHaveStarted) {
    manager = std::make_unique<DefaultAdsManager>(
        document({network("facebook_ads"), network("vungle"), network("ad_mob")}));
    const auto use = [&] {
        // Drops the messages of the start-up, so that the result holds just what the two calls
        // sent.
        host.takeTraffic();
        manager->addTestDevice("hash");
        manager->openTestSuite();
        return host.takeTraffic();
    };
    EXPECT_THAT(use(), IsEmpty());
    finish(manager->initialize());
    // Vungle has started as well but gets neither call, and of the other two AdMob alone has a
    // test suite to open.
    EXPECT_THAT(use(), ElementsAre(Message{"FacebookAdsBridgeAddTestDevice", "hash"},
                                   Message{"AdMobBridgeAddTestDevice", "hash"},
                                   Message{"AdMobBridgeOpenTestSuite", ""}));
}

TEST_F(AdsManager, AManagerReleasedWhileItStartsGoesNoFurther) {
    host.answer("VungleBridgeInitialize", Answer::reply("true").late());
    const auto started =
        begin(document({network("vungle"), network("ad_mob")}, {ad("rewarded", instance("vungle"))}));
    // Taken while Vungle is still being waited for; the slot has to stay usable after its manager
    // is gone.
    const auto slot = manager->getRewardedAd();
    manager.reset();
    host.takeTraffic();
    // Passes Vungle's 30 seconds, and the late answer follows. Neither may wake the start-up
    // again: AdMob is not begun, and the pending start ends as false.
    scheduler.advance(31);
    host.release();
    deliver();
    EXPECT_FALSE(started.get());
    EXPECT_EQ(show(*slot), AdResult::NotInitialized);
    EXPECT_THAT(host.takeTraffic(), IsEmpty());
}

TEST_F(AdsManager, ABannerPlacedBeforeStartUpLandsOnTheRightPixels) {
    host.answer("FacebookAdsBridgeGetBannerAdSize", R"({"height":90,"width":720})");
    fill("FacebookBannerAd", "x");
    // The unknown network in the list is passed over, so the second instance supplies the banner.
    // The clock has not moved yet, so the calls below reach the slot before the ad exists.
    begin(document({network("facebook_ads")},
                   {ad("banner", json::array({instance("nobody"), instance("facebook_ads")}))}));
    const auto slot = manager->getBannerAd();
    slot->setVisible(true);
    slot->setAnchor(0.5f, 0);
    slot->setPosition(240, 0);
    advance(0.1f);
    ASSERT_TRUE(slot->isLoaded());
    // The screen is 720 pixels high for 320 points, which is 2.25 pixels a point. The centre lies
    // at 240 * 2.25 = 540, less half the width of 720 gives 180. The host counts y from the top,
    // so a banner at the bottom starts at 720 - 90 = 630.
    EXPECT_EQ(host.takeTexts("FacebookBannerAd_setPosition_x").back(), R"({"x":180,"y":630})");
    EXPECT_EQ(host.takeTexts("FacebookBannerAd_setVisible_x").back(), "true");
    // The same scale the other way: 720 / 2.25 = 320 and 90 / 2.25 = 40 points.
    EXPECT_EQ(slot->getSize(), ads::IBannerAd::Pair(320, 40));
}

TEST_F(AdsManager, AWaterfallFallsThroughNetworksWhileTheOtherSlotsWait) {
    fill("AdMobInterstitialAd", "a");
    fill("FacebookInterstitialAd", "c");
    host.answer("AdMobInterstitialAd_show_a",
                Answer::none().then("AdMobInterstitialAd_onFailedToShow_a", R"({"code":1,"message":"m"})"));
    // Shown but not closed: no message follows, so the show stays pending until the test sends a
    // close.
    host.answer("FacebookInterstitialAd_show_c", "");
    // A list inside the list. The host offers no fill for its second instance, so after "a" fails
    // to show, the turn passes to the other network.
    const json first = json::array({instance("ad_mob", "a"), instance("ad_mob", "unfilled")});
    start({network("ad_mob"), network("facebook_ads"), network("vungle")},
          {ad("interstitial", json::array({first, instance("facebook_ads", "c")}), 60),
           ad("rewarded", instance("vungle"))});

    const Started shown(manager->getInterstitialAd()->show());
    advance(1);
    EXPECT_EQ(host.takeTraffic("AdMobInterstitialAd_show_*").size(), 1U);
    EXPECT_EQ(host.takeTraffic("FacebookInterstitialAd_show_c").size(), 1U);
    // Another full-screen ad is still open, so this slot may not show now, whatever it has loaded.
    EXPECT_EQ(show(*manager->getRewardedAd()), AdResult::Capped);

    // One network may mediate another's ad, and then it reports the close.
    host.send("VungleBridgeOnClosed", R"({"ad_id":"mediated","rewarded":true})");
    advance(1);
    EXPECT_EQ(shown.get(), AdResult::Completed);
    // The block ended with the close, and what remains is that vungle has no ad. The interstitial
    // is still capped, as its interval of 60 seconds has barely begun.
    EXPECT_EQ(show(*manager->getRewardedAd()), AdResult::NotLoaded);
    EXPECT_EQ(show(*manager->getInterstitialAd()), AdResult::Capped);
}

/// How a network's Java side serves the rewarded ad "x".
struct Script {
    std::string network;
    std::string loadTag;
    Answer loadAnswer;
    std::string showTag;
    std::string closeTag;
    // What the close message carries when the reward was earned. Four networks send a bare truth
    // value; the other two replace both texts with JSON.
    std::string earned = "true";
    std::string skipped = "false";

    // GoogleTest finds this by argument lookup and prints the network's name in place of the raw
    // bytes of the struct.
    friend void PrintTo(const Script& script, std::ostream* stream) { *stream << script.network; }
};

// For networks whose close tag does not name the ad: the id travels in the message instead.
constexpr auto EarnedJson = R"({"ad_id":"x","rewarded":true})";
constexpr auto SkippedJson = R"({"ad_id":"x","rewarded":false})";

// Two of the networks are asked whether they have an ad and need a reply of "true" besides the
// loaded message; the others report with the message alone.
const Script Scripts[]{
    {"ad_mob", "AdMobRewardedAd_load_x", Answer::none().then("AdMobRewardedAd_onLoaded_x"),
     "AdMobRewardedAd_show_x", "AdMobRewardedAd_onClosed_x"},
    {"facebook_ads", "FacebookRewardedAd_load_x", Answer::none().then("FacebookRewardedAd_onLoaded_x"),
     "FacebookRewardedAd_show_x", "FacebookRewardedAd_onClosed_x"},
    {"iron_source", "IronSourceBridgeHasRewardedAd",
     Answer::reply("true").then("IronSourceBridgeOnRewardedAdLoaded"), "IronSourceBridgeShowRewardedAd",
     "IronSourceBridgeOnRewardedAdClosed"},
    {"app_lovin", "AppLovinBridgeLoadRewardedAd", Answer::none().then("AppLovinBridgeOnRewardedAdLoaded"),
     "AppLovinBridgeShowRewardedAd", "AppLovinBridgeOnRewardedAdClosed"},
    {"unity_ads", "UnityAdsBridgeHasRewardedAd", Answer::reply("true").then("UnityAdsBridgeOnLoaded", "x"),
     "UnityAdsBridgeShowRewardedAd", "UnityAdsBridgeOnClosed", EarnedJson, SkippedJson},
    {"vungle", "VungleBridgeLoadRewardedAd", Answer::none().then("VungleBridgeOnLoaded", R"({"ad_id":"x"})"),
     "VungleBridgeShowRewardedAd", "VungleBridgeOnClosed", EarnedJson, SkippedJson},
};

class RewardedVideo : public AdsManager, public testing::WithParamInterface<Script> {};

TEST_P(RewardedVideo, GoesFromTheDocumentToItsResult) {
    constexpr float UntilTheNextLoad = 31;
    const Script& script = GetParam();
    support::Journal events;
    // The interval of 1000 seconds must have no effect: the shows below come about 31 seconds
    // apart and still succeed.
    begin(document({network(script.network)}, {ad("rewarded", instance(script.network), 1000)}));
    const auto slot = manager->getRewardedAd();
    slot->addObserver(events.observer());
    advance(0.1f);
    EXPECT_EQ(show(*slot), AdResult::NotLoaded) << "The desktop has no fill";

    // Scripted only now, so that the show above meets a network without fill.
    host.answer(script.loadTag, script.loadAnswer);
    for (const auto& [close, result] :
         {std::pair(script.earned, AdResult::Completed), std::pair(script.skipped, AdResult::Canceled)}) {
        // Without this wait a network may refuse the new load, and the show would end in
        // NotLoaded.
        scheduler.advance(UntilTheNextLoad);
        host.answer(script.showTag, Answer::none().then(script.closeTag, close));
        EXPECT_EQ(show(*slot), result);
        EXPECT_EQ(host.takeTraffic(script.showTag).size(), 1U);
        EXPECT_THAT(events.take(), testing::Contains("loaded"));
    }

    // A show is followed by a load, which some networks refuse so soon after the one before.
    scheduler.advance(UntilTheNextLoad);
    finish(slot->load());
    scheduler.advance(UntilTheNextLoad);
    // Canceled because the close message set last, the skipped one, is still in force.
    EXPECT_EQ(show(*slot), AdResult::Canceled);
    advance(0.1f);
    EXPECT_TRUE(slot->isLoaded());
    EXPECT_THAT(errors(), IsEmpty());

    host.answer("Platform_testConnection", "false");
    // The ad is loaded, so the missing connection alone decides the result.
    EXPECT_EQ(show(*slot), AdResult::NoInternet);

    // The slot outlives its bridge.
    host.answer("Platform_testConnection", "true");
    // Leaves a show under way without waiting for it, so the manager is released in the middle.
    // The time that follows and the final destroy must both work without it.
    core::noAwait(slot->show());
    manager.reset();
    advance(0.5f);
    slot->destroy();
}

// Names the tests after the networks. GoogleTest allows letters, digits and underscores there, and
// these names keep to that.
INSTANTIATE_TEST_SUITE_P(OnEachNetwork, RewardedVideo, testing::ValuesIn(Scripts),
                         [](const auto& info) { return info.param.network; });

} // namespace

} // namespace qo::services
