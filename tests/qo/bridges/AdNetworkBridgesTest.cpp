/*
 * Checks, message by message, what the ad network bridges send to the Java side and how they read
 * what comes back. The protocol tests hand check() a table whose rows hold an operation, the
 * exchanges it must cause in that order, and its printed result. Rows run from top to bottom on
 * one bridge, so an ad made in one row is still held in the next, and moving a row changes what
 * later ones expect. The other tests script the host's answers themselves, to follow whole loads
 * and shows, unreadable replies, and the lifetimes of ads and bridges.
 */
#include "qo/ad_mob/Bridge.hpp"
#include "qo/app_lovin/Bridge.hpp"
#include "qo/core/Platform.hpp"
#include "qo/facebook_ads/IBridge.hpp"
#include "qo/iron_source/Bridge.hpp"
#include "qo/unity_ads/IBridge.hpp"
#include "qo/vungle/Bridge.hpp"
#include "tests/qo/bridges/BridgeTest.hpp"
#include "tests/support/qo/FakeAds.hpp"

#include <nlohmann/json.hpp>

namespace qo {
namespace {

using namespace support;
using namespace testing;
using ads::AdResult;
using AdNetworkBridges = BridgeTest;

constexpr auto Size = R"({"height":250,"width":300})";

// An ad is kept under its id, so the second request for banner "b" sends no creation message and
// goes straight to setVisible. An id belongs to one kind of ad: asking for a banner under "r",
// which a rewarded ad holds, gives null without a message, and so does the reverse.
TEST_F(AdNetworkBridges, AdMobSpeaksItsProtocol) {
    const auto mob = plugin<ad_mob::IBridge>();
    // The ads are made in the order b, n, o, i, q, r but destroyed in the order of their ids, with
    // the plugin removed last. The identifiers are likewise written sorted, "a" before "z", as
    // nlohmann::json sorts the keys of an object by default.
    check({
        {[&] { return mob->initialize(); }, {async("AdMobBridgeInitialize", "", "true")}, "true"},
        {[&] { return mob->getEmulatorTestDeviceHash(); },
         {call("AdMobBridgeGetEmulatorTestDeviceHash", "", "h")},
         "h"},
        {[&] { return mob->addTestDevice("h"); }, {call("AdMobBridgeAddTestDevice", "h")}},
        {[&] { return mob->openTestSuite(); }, {call("AdMobBridgeOpenTestSuite")}},
        {[&] { return mob->createBannerAd("b", ad_mob::BannerAdSize::Rectangle)->getSize(); },
         {call("AdMobBridgeCreateBannerAd", R"({"adId":"b","adSize":3})", "true"),
          call("AdMobBridgeGetBannerAdSize", "3", Size)},
         "(300, 250)"},
        {[&] { return mob->createBannerAd("b", {})->setVisible(true); },
         {call("AdMobBannerAd_setVisible_b", "true")}},
        {[&] { return mob->createNativeAd("n", "l", {{{"z", "1"}, {"a", "2"}}})->getSize(); },
         {call("AdMobBridgeCreateNativeAd",
               R"({"adId":"n","identifiers":{"a":"2","z":"1"},"layoutName":"l"})", "true")},
         "(0, 0)"},
        {[&] { return mob->createNativeAd("n", "", {})->setVisible(true); },
         {call("AdMobNativeAd_setVisible_n", "true")}},
        {[&] { return mob->createAppOpenAd("o"); },
         {call("AdMobBridgeCreateAppOpenAd", "o", "true")},
         "some"},
        {[&] { return mob->createInterstitialAd("i"); },
         {call("AdMobBridgeCreateInterstitialAd", "i", "true")},
         "some"},
        {[&] { return mob->createRewardedInterstitialAd("q"); },
         {call("AdMobBridgeCreateRewardedInterstitialAd", "q", "true")},
         "some"},
        {[&] { return mob->createRewardedAd("r"); },
         {call("AdMobBridgeCreateRewardedAd", "r", "true")},
         "some"},
        {[&] { return mob->createBannerAd("r", {}); }, {}, "null"},
        {[&] { return mob->createRewardedAd("b"); }, {}, "null"},
        {[&] { return mob->destroy(); },
         {call("AdMobBridgeDestroyAd", "b", "true"), call("AdMobBridgeDestroyAd", "i", "true"),
          call("AdMobBridgeDestroyAd", "n", "true"), call("AdMobBridgeDestroyAd", "o", "true"),
          call("AdMobBridgeDestroyAd", "q", "true"), call("AdMobBridgeDestroyAd", "r", "true"),
          call("removePlugin", "AdMob")}},
    });
}

// Only "b" and "n" are left for destroy(): "i" destroyed itself in its own row, and "r" and "x"
// were never created. A reply of "false" and an empty reply both count as a refusal, and after a
// refused banner its size is not asked for.
TEST_F(AdNetworkBridges, FacebookAdsSpeaksItsProtocol) {
    const auto book = plugin<facebook_ads::IBridge>();
    check({
        {[&] { return book->initialize(); }, {async("FacebookAdsBridgeInitialize", "", "true")}, "true"},
        {[&] { return book->getTestDeviceHash(); },
         {call("FacebookAdsBridgeGetTestDeviceHash", "", "h")},
         "h"},
        {[&] { return book->addTestDevice("h"); }, {call("FacebookAdsBridgeAddTestDevice", "h")}},
        {[&] { return book->clearTestDevices(); }, {call("FacebookAdsBridgeClearTestDevices")}},
        {[&] { return book->createBannerAd("b", facebook_ads::BannerAdSize::Rectangle)->setVisible(true); },
         {call("FacebookAdsBridgeCreateBannerAd", R"({"adId":"b","adSize":3})", "true"),
          call("FacebookAdsBridgeGetBannerAdSize", "3", Size),
          call("FacebookBannerAd_setVisible_b", "true")}},
        {[&] { return book->createNativeAd("n", "l", {})->setVisible(true); },
         {call("FacebookAdsBridgeCreateNativeAd", R"({"adId":"n","identifiers":{},"layoutName":"l"})",
               "true"),
          call("FacebookNativeAd_setVisible_n", "true")}},
        {[&] { return book->createInterstitialAd("i")->destroy(); },
         {call("FacebookAdsBridgeCreateInterstitialAd", "i", "true"),
          call("FacebookAdsBridgeDestroyAd", "i", "true")}},
        {[&] { return book->createRewardedAd("r"); },
         {call("FacebookAdsBridgeCreateRewardedAd", "r", "false")},
         "null"},
        {[&] { return book->createBannerAd("x", {}); },
         {call("FacebookAdsBridgeCreateBannerAd", R"({"adId":"x","adSize":0})")},
         "null"},
        {[&] { return book->destroy(); },
         {call("FacebookAdsBridgeDestroyAd", "b", "true"), call("FacebookAdsBridgeDestroyAd", "n", "true"),
          call("removePlugin", "FacebookAds")}},
    });
    // One message for the rewarded ad and one for the banner, in row order. The first ends with a
    // full stop and the second does not, which EndsWith tells apart.
    EXPECT_THAT(errors(), ElementsAre(EndsWith(": There was an error when attempt to create an ad."),
                                      EndsWith(": There was an error when attempt to create an ad")));
}

// This bridge holds one banner at a time. While "b" exists, asking for "other" returns "b", and
// destroying that result sends the id "b"; after that "c" can be created. Interstitial and
// rewarded ads are one object each, whatever id is passed, and making them sends nothing.
// Rectangle is 2 here but 3 for AdMob and Facebook.
TEST_F(AdNetworkBridges, IronSourceSpeaksItsProtocol) {
    const auto iron = std::static_pointer_cast<iron_source::Bridge>(plugin<iron_source::IBridge>());
    check({
        {[&] { return iron->initialize("key"); },
         {async("IronSourceBridgeInitialize", "key", "true")},
         "true"},
        {[&] { return iron->createBannerAd("b", iron_source::BannerAdSize::Rectangle); },
         {call("IronSourceBridgeCreateBannerAd", R"({"adId":"b","adSize":2})", "true"),
          call("IronSourceBridgeGetBannerAdSize", "2", Size)},
         "some"},
        {[&] { return iron->createBannerAd("other", {})->setVisible(true); },
         {call("IronSourceBannerAd_setVisible_b", "true")}},
        {[&] { return iron->createBannerAd("other", {})->destroy(); },
         {call("IronSourceBridgeDestroyAd", "b", "true")}},
        {[&] { return iron->createBannerAd("c", {}); },
         {call("IronSourceBridgeCreateBannerAd", R"({"adId":"c","adSize":0})", "true"),
          call("IronSourceBridgeGetBannerAdSize", "0", Size)},
         "some"},
        {[&] { return iron->createInterstitialAd("a") == iron->createInterstitialAd("b"); }, {}, "true"},
        {[&] { return iron->createRewardedAd("a") == iron->createRewardedAd("b"); }, {}, "true"},
        {[&] { return iron->createRewardedAd("a") == iron->createInterstitialAd("a"); }, {}, "false"},
        {[&] { return iron->createRewardedAd("a")->load(); },
         {call("IronSourceBridgeHasRewardedAd", "", "false")},
         "false"},
        {[&] { return iron->hasInterstitialAd(); },
         {call("IronSourceBridgeHasInterstitialAd", "", "true")},
         "true"},
        {[&] { return iron->destroy(); }, {call("removePlugin", "IronSource")}},
    });
}

// The rewarded ad is a single object made on first request without a message. destroyRewardedAd()
// therefore gives false before that request and true after it, again without a message.
TEST_F(AdNetworkBridges, AppLovinSpeaksItsProtocol) {
    const auto lovin = std::static_pointer_cast<app_lovin::Bridge>(plugin<app_lovin::IBridge>());
    check({
        {[&] { return lovin->initialize("key"); },
         {async("AppLovinBridgeInitialize", "key", "true")},
         "true"},
        {[&] { return lovin->setVerboseLogging(true); }, {call("AppLovinBridgeSetVerboseLogging", "true")}},
        {[&] { return lovin->setMuted(false); }, {call("AppLovinBridgeSetMuted", "false")}},
        {[&] { return lovin->hasInterstitialAd(); },
         {call("AppLovinBridgeHasInterstitialAd", "", "true")},
         "true"},
        {[&] { return lovin->loadInterstitialAd(); }, {call("AppLovinBridgeLoadInterstitialAd")}},
        {[&] { return lovin->showInterstitialAd(); }, {call("AppLovinBridgeShowInterstitialAd")}},
        {[&] { return lovin->hasRewardedAd(); }, {call("AppLovinBridgeHasRewardedAd", "", "true")}, "true"},
        {[&] { return lovin->destroyRewardedAd(); }, {}, "false"},
        {[&] { return lovin->createRewardedAd() == lovin->createRewardedAd(); }, {}, "true"},
        {[&] { return lovin->destroyRewardedAd(); }, {}, "true"},
        {[&] { return lovin->destroy(); }, {call("removePlugin", "AppLovin")}},
    });
}

// Interstitial ads use the messages of rewarded ones, and one id gives the same object for both
// kinds. The result of a load is what the question after it says, not the reply to the load: "i"
// is answered true and then false and ends as false, "r" the other way round ends as true. In
// destroy() only the banner needs a message of its own.
TEST_F(AdNetworkBridges, UnityAdsSpeaksItsProtocol) {
    const auto unity = plugin<unity_ads::IBridge>();
    check({
        {[&] { return unity->initialize("g", true); },
         {async("UnityAdsBridgeInitialize", R"({"gameId":"g","testModeEnabled":true})", "true")},
         "true"},
        {[&] { return unity->setDebugModeEnabled(false); },
         {call("UnityAdsBridgeSetDebugModeEnabled", "false")}},
        {[&] { return unity->createBannerAd("b", {})->setVisible(true); },
         {call("UnityAdsBridgeCreateBannerAd", R"({"adId":"b","adSize":0})", "true"),
          call("UnityAdsBridgeGetBannerAdSize", "0", Size), call("UnityBannerAd_setVisible_b", "true")}},
        {[&] { return unity->createInterstitialAd("i")->load(); },
         {async("UnityAdsBridgeLoadRewardedAd", "i", "true"),
          call("UnityAdsBridgeHasRewardedAd", "i", "false")},
         "false"},
        {[&] { return unity->createRewardedAd("r")->load(); },
         {async("UnityAdsBridgeLoadRewardedAd", "r", "false"),
          call("UnityAdsBridgeHasRewardedAd", "r", "true")},
         "true"},
        {[&] { return unity->createRewardedAd("i") == unity->createInterstitialAd("i"); }, {}, "true"},
        {[&] { return unity->destroy(); },
         {call("UnityAdsBridgeDestroyAd", "b", "true"), call("removePlugin", "UnityAds")}},
    });
}

// Rewarded ads are kept by id and made without a message. Destroying an id that was never asked
// for gives false and sends nothing.
TEST_F(AdNetworkBridges, VungleSpeaksItsProtocol) {
    const auto vungle = std::static_pointer_cast<vungle::Bridge>(plugin<vungle::IBridge>());
    check({
        {[&] { return vungle->initialize("a"); },
         {async("VungleBridgeInitialize", R"({"appId":"a"})", "true")},
         "true"},
        {[&] { return vungle->hasRewardedAd("r"); },
         {call("VungleBridgeHasRewardedAd", "r", "true")},
         "true"},
        {[&] { return vungle->loadRewardedAd("r"); }, {call("VungleBridgeLoadRewardedAd", "r")}},
        {[&] { return vungle->showRewardedAd("r"); }, {call("VungleBridgeShowRewardedAd", "r")}},
        {[&] { return vungle->createRewardedAd("r") == vungle->createRewardedAd("r"); }, {}, "true"},
        {[&] { return vungle->destroyRewardedAd("other"); }, {}, "false"},
        {[&] { return vungle->destroy(); }, {call("removePlugin", "Vungle")}},
    });
}

// A show can close with the text "false", meaning no reward was earned. For the rewarded kinds
// that is a canceled show, while for the others a closed show is a completed one whatever the text
// says.
TEST_F(AdNetworkBridges, OnlyARewardedKindCanBeCanceledAndEachReportsItsNetwork) {
    const auto mob = plugin<ad_mob::IBridge>();
    const auto book = plugin<facebook_ads::IBridge>();
    const std::tuple<std::shared_ptr<ads::IFullScreenAd>, std::string, std::string, AdResult> kinds[] = {
        {mob->createAppOpenAd("a"), "AdMobAppOpenAd_*_a", "ad_mob", AdResult::Completed},
        {mob->createInterstitialAd("b"), "AdMobInterstitialAd_*_b", "ad_mob", AdResult::Completed},
        {mob->createRewardedInterstitialAd("c"), "AdMobRewardedInterstitialAd_*_c", "ad_mob",
         AdResult::Canceled},
        {mob->createRewardedAd("d"), "AdMobRewardedAd_*_d", "ad_mob", AdResult::Canceled},
        {book->createInterstitialAd("e"), "FacebookInterstitialAd_*_e", "facebook_ads", AdResult::Completed},
        {book->createRewardedAd("f"), "FacebookRewardedAd_*_f", "facebook_ads", AdResult::Canceled},
    };
    for (const auto& [ad, pattern, network, withoutReward] : kinds) {
        SCOPED_TRACE(pattern);
        // Puts an operation in the place of the star, so "AdMobRewardedAd_*_d" with "load" gives
        // "AdMobRewardedAd_load_d", the tag of that ad's own messages.
        const auto tag = [&](const char* operation) {
            return std::string(pattern).replace(pattern.find('*'), 1, operation);
        };
        std::string reported;
        ad->addObserver(
            {.onLoadResult = [&](const ads::AdLoadResult& result) { reported = result.network; }});
        // The call itself gets no reply. Its outcome arrives afterwards as a separate message
        // under the callback's tag, which is what the waiting load() needs in order to finish.
        host.answer(tag("load"), Answer::none().then(tag("onLoaded")));
        for (const auto& [text, result] :
             {std::pair{"false", withoutReward}, {"true", AdResult::Completed}}) {
            host.answer(tag("show"), Answer::none().then(tag("onClosed"), text));
            EXPECT_TRUE(finish(ad->load()));
            EXPECT_EQ(finish(ad->show()), result);
            advance(31);
        }
        EXPECT_EQ(reported, network);
    }
}

// A creation that throws or is refused must leave its id free, even for another kind of ad: "x"
// fails as a banner and then as a rewarded ad, and is created on the third try. A refused
// destruction keeps the ad, so the next attempt sends its message again; once one has succeeded, a
// further attempt sends nothing.
TEST_F(AdNetworkBridges, AFailedCreationIsTriedAgainAndARefusedDestructionKeepsTheAd) {
    const auto mob = std::static_pointer_cast<ad_mob::Bridge>(plugin<ad_mob::IBridge>());
    host.answer("AdMobBridgeGetBannerAdSize", R"({"width":"wide"})");
    EXPECT_THROW(mob->createBannerAd("x", {}), nlohmann::json::exception);
    // Drops the messages of the failed banner, which the first row would otherwise find among its
    // own.
    host.takeTraffic();
    check({
        {[&] { return mob->createRewardedAd("x"); }, {call("AdMobBridgeCreateRewardedAd", "x", "")}, "null"},
        {[&] { return mob->destroyAd("x"); }, {}, "false"},
        {[&] { return mob->createRewardedAd("x") == mob->createRewardedAd("x"); },
         {call("AdMobBridgeCreateRewardedAd", "x", "true")},
         "true"},
        {[&] { return mob->destroyAd("x"); }, {call("AdMobBridgeDestroyAd", "x", "false")}, "false"},
        {[&] { return mob->destroyAd("x"); }, {call("AdMobBridgeDestroyAd", "x", "true")}, "true"},
        {[&] { return mob->destroyAd("x"); }, {}, "false"},
    });
    EXPECT_THAT(errors(), ElementsAre(EndsWith(": There was an error when attempt to create an ad."),
                                      EndsWith(": There was an error when attempt to destroy an ad.")));
}

// The same kinds of bad number go through several readers, which react in different ways. A load
// or show still ends, with an error in the log; the two size readers throw.
TEST_F(AdNetworkBridges, ANumberOutOfRangeOrOfAnotherTypeMakesTheJavaSidesTextUnreadable) {
    enum class Reading { AdMobLoad, IronSourceLoad, IronSourceShow, BannerSize, ViewSize };
    const auto mob = plugin<ad_mob::IBridge>();
    const auto iron = plugin<iron_source::IBridge>();
    host.answer("AdMobBridgeCreate*", "true");
    const auto interstitial = iron->createInterstitialAd("i");
    Journal journal;
    interstitial->addObserver(journal.observer());
    // Gives each new AdMob ad an id of its own, since a repeated id would return the ad made
    // earlier. The four AdMob loads use 1 to 4, so the banners run from "b5" to "b8".
    int made = 0;

    // A load as its result and what observers heard; a show as its result; a size as itself, or as what
    // became of the reply that was refused.
    const auto loadResult = [&](ads::IAd& ad) {
        const bool loaded = finish(ad.load());
        const auto heard = journal.take();
        // Cuts the line before the quoted message, so "ad_mob failed 3 'm'" leaves "ad_mob failed
        // 3". A load that reported nothing makes at() throw and the test fail.
        return std::string(loaded ? "true " : "false ") + heard.at(0).substr(0, heard.at(0).find(" '"));
    };
    const auto end = [&](Reading reading, const std::string& text) -> std::string {
        switch (reading) {
        case Reading::AdMobLoad: {
            const std::string id = std::to_string(++made);
            const auto ad = mob->createInterstitialAd(id);
            ad->addObserver(journal.observer());
            host.answer("AdMobInterstitialAd_load_" + id,
                        Answer::none().then("AdMobInterstitialAd_onFailedToLoad_" + id, text));
            return loadResult(*ad);
        }
        case Reading::IronSourceLoad:
            host.answer("IronSourceBridgeLoadInterstitialAd",
                        Answer::none().then("IronSourceBridgeOnInterstitialAdFailedToLoad", text));
            return loadResult(*interstitial);
        case Reading::IronSourceShow:
            host.answer("IronSourceBridgeLoadInterstitialAd",
                        Answer::none().then("IronSourceBridgeOnInterstitialAdLoaded"));
            // The show needs a loaded ad first. The string returned here is not wanted, but the
            // call also empties the journal, so this load is not read as part of a later case.
            loadResult(*interstitial);
            host.answer("IronSourceBridgeShowInterstitialAd",
                        Answer::none().then("IronSourceBridgeOnInterstitialAdFailedToShow", text));
            return std::to_string(static_cast<int>(finish(interstitial->show())));
        case Reading::BannerSize:
            host.answer("AdMobBridgeGetBannerAdSize", text);
            try {
                return PrintToString(mob->createBannerAd("b" + std::to_string(++made), {})->getSize());
            } catch (const nlohmann::json::exception&) {
                // By the time the size is refused the Java side has already made the ad. The id in
                // this message shows that it was destroyed again and not left behind.
                return "destroyed " + PrintToString(host.takeTexts("AdMobBridgeDestroyAd"));
            }
        case Reading::ViewSize:
            host.answer("Platform_getViewSize", text);
            try {
                return PrintToString(core::Platform::getViewSize());
            } catch (const nlohmann::json::exception&) {
                return "refused";
            }
        }
        return "";
    };

    // A fraction is cut off, 3.9 to 3 and 50.9 to 50. The limits are those of a 32-bit int:
    // 2147483647 passes, while 2147483648 and -2147483649, one step outside on either side, do
    // not. 1e400 is too large even for a double, so the parser itself rejects it. A boolean, null
    // or quoted number is refused and not converted. An unreadable load error is reported with
    // code 0.
    const struct {
        Reading reading;
        std::string text, outcome;
    } cases[] = {
        {Reading::AdMobLoad, R"({"code":3.9,"message":"m"})", "false ad_mob failed 3"},
        {Reading::AdMobLoad, R"({"code":1e20,"message":"m"})", "false ad_mob failed 0 unreadable"},
        {Reading::AdMobLoad, R"({"code":-2147483649,"message":"m"})", "false ad_mob failed 0 unreadable"},
        {Reading::AdMobLoad, R"({"code":true,"message":"m"})", "false ad_mob failed 0 unreadable"},
        {Reading::IronSourceLoad, R"({"code":2147483647,"message":"m"})",
         "false iron_source failed 2147483647"},
        {Reading::IronSourceLoad, R"({"code":2147483648,"message":"m"})",
         "false iron_source failed 0 unreadable"},
        {Reading::IronSourceLoad, R"({"code":1e400,"message":"m"})", "false iron_source failed 0 unreadable"},
        {Reading::IronSourceShow, R"({"code":-1e20,"message":"m"})", "0 unreadable"},
        {Reading::IronSourceShow, R"({"code":null,"message":"m"})", "0 unreadable"},
        {Reading::BannerSize, R"({"height":50.9,"width":320})", "(320, 50)"},
        {Reading::BannerSize, R"({"height":50,"width":1e20})", R"(destroyed { "b6" })"},
        {Reading::BannerSize, R"({"height":-2147483649,"width":320})", R"(destroyed { "b7" })"},
        {Reading::BannerSize, R"({"height":false,"width":320})", R"(destroyed { "b8" })"},
        {Reading::ViewSize, R"({"height":720,"width":1080})", "(1080, 720)"},
        {Reading::ViewSize, R"({"height":720,"width":1e20})", "refused"},
        {Reading::ViewSize, R"({"height":"720","width":1080})", "refused"},
    };
    for (const auto& [reading, text, outcome] : cases) {
        const std::string ended = end(reading, text);
        // Asked for after the reading has ended, so it tells whether that reading logged an error.
        // The refused sizes carry no such mark because they are thrown and not logged.
        const bool unreadable = !errors().empty();
        EXPECT_EQ(ended + (unreadable ? " unreadable" : ""), outcome) << text;
        // Clears the messages of this case, so that a later banner case finds only its own
        // destruction.
        host.takeTraffic();
    }
}

// The pointer is raw on purpose: the temporary shared_ptr is gone at the end of its statement and
// the bridge alone keeps the ad, so destroy() may release the very object it runs on. An id of 40
// characters does not fit the inline buffer of the common std::string implementations and lives on
// the heap, yet it must arrive whole in the message.
TEST_F(AdNetworkBridges, AnAdThatOnlyItsBridgeHoldsCanDestroyItselfAndOneThatOutlivesItLeavesItAlone) {
    auto mob = plugin<ad_mob::IBridge>();
    ads::IAd* const unheld = mob->createRewardedAd(std::string(40, 'a')).get();
    unheld->destroy();
    EXPECT_THAT(host.takeTexts("AdMobBridgeDestroyAd"), ElementsAre(std::string(40, 'a')));

    const auto survivor = mob->createBannerAd("b", {});
    // From here on the ad has no bridge to turn to. Neither the release of the bridge nor the
    // destroy() below may send a destruction message.
    mob.reset();
    survivor->destroy();
    EXPECT_THAT(host.takeTexts("AdMobBridgeDestroyAd"), IsEmpty());
}

TEST_F(AdNetworkBridges, KeysAreMaskedInTheLog) {
    finish(plugin<iron_source::IBridge>()->initialize("secret"));
    finish(plugin<app_lovin::IBridge>()->initialize("secret"));
    // The two bridges log the key under different labels, and both must show the mask. The last
    // matcher goes through each debug line taken, so the key may not slip out in some other
    // message either.
    EXPECT_THAT(log.take(stage::LogLevel::Debug),
                AllOf(Contains(EndsWith(": appKey = ********")), Contains(EndsWith(": key = ********")),
                      Each(Not(HasSubstr("secret")))));
}

} // namespace
} // namespace qo
