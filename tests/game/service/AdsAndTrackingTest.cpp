/*
 * Runs ad components against scripted ads and checks three things that must agree: the events
 * sent, the answer given to the component's callback, and the state of the music and the waiting
 * dialog. Tests launch the game, replace its scene with an empty one and show an ad through
 * showAd(), which collects each answer in answers. The last tests call TrackHelper directly, for
 * the exact form of its events and for the milestones it counts.
 */
#include "Classes/Game/Service/Ads/AdComponents.hpp"
#include "Classes/Game/Service/Ads/WaitingDialog.hpp"
#include "Classes/Game/Service/Analytics/TrackHelper.hpp"
#include "platform/stage/audio/Audio.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "tests/support/game/AdScript.hpp"
#include "tests/support/game/GameFixture.hpp"

#include <nlohmann/json.hpp>

namespace dizazavaz {
namespace {

using support::AdScript;
using support::Answer;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Names = std::vector<std::string>;

struct AdsAndTracking : support::GameFixture {
    void showEmptyScene() {
        stage::SceneManager::current().show(stage::make<stage::Scene>());
        step();
    }

    void launchToEmptyScene() {
        launch();
        showEmptyScene();
        // Music has to be playing before an ad is shown, or the checks that it stops and comes
        // back would prove nothing. The events of the launch are dropped afterwards, so tests see
        // only their own.
        stage::Audio::current().playMusic("bg_0.mp3", true);
        takeEvents();
    }

    template <class Component>
    void showAd() {
        Component* component = Component::create("here");
        scene().addComponent(component);
        // By the time the caller is answered, the dialog must be gone and the music back, since
        // the caller may open something new from inside the callback.
        component->setCallback([this](bool completed) {
            EXPECT_EQ(find<WaitingDialog>(), nullptr);
            EXPECT_TRUE(stage::Audio::current().isMusicPlaying());
            answers.push_back(completed);
        });
        component->showAd();
    }

    /// The names of the events sent, with the result in place of "track_ad".
    Names takeEvents() {
        Names names;
        for (const std::string& text : host.takeTexts("FirebaseAnalyticsBridgeLogEvent")) {
            const auto event = nlohmann::json::parse(text);
            // An ad event is told by its result, so a finished video reads as ad_start, ad_done
            // instead of track_ad twice.
            names.push_back(event["name"] == "track_ad" ? event["parameters"]["ad_result"] : event["name"]);
        }
        return names;
    }

    std::vector<bool> answers;
    AdScript video = AdScript::rewarded(host);
    AdScript interstitial = AdScript::interstitial(host);
};

TEST_F(AdsAndTracking, EveryOutcomeOfAVideoIsTrackedAndAnsweredAfterTheDialogHasGone) {
    const struct {
        std::function<void()> arrange;
        Names events;
    } cases[] = {
        {[&] { video.complete(); }, {"ad_start", "ad_done", "conversion_visit_iap_shop_dialog"}},
        {[&] { video.endWith("onClosed", "false"); }, {"ad_start", "ad_cancel"}},
        {[&] { video.endWith("onFailedToShow", "{ malformed"); }, {"ad_start", "ad_error"}},
        {[&] { host.answer("Platform_testConnection", "false"); }, {"ad_start", "ad_no_internet"}},
        {[&] { host.restore(video.tag("load")), host.restore(video.tag("isLoaded")); },
         {"ad_start", "ad_not_loaded"}},
        // The slot is empty, so this result arrives inside the call.
        {[&] { host.answer("AdMobBridgeInitialize", Answer::none()); }, {"ad_start", "ad_not_initialized"}},
    };
    for (const auto& [arrange, events] : cases) {
        SCOPED_TRACE(events[1]);
        video.fill();
        // This runs after fill(), because one case takes the filled answers away again, and before
        // the launch, because another changes how the ad plugin answers its initialization.
        arrange();
        launchToEmptyScene();
        showAd<RewardedVideoAdComponent>();
        advance(1);
        EXPECT_THAT(takeEvents(), ElementsAreArray(events));
        // There must be exactly one answer, and it is true only for ad_done. The exchange empties
        // the list for the next case.
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(events[1] == "ad_done"));
        quit();
    }
}

TEST_F(AdsAndTracking, AnOpenAdHoldsTheMusicAndItsClicksAreConversions) {
    interstitial.fill().stayOpen();
    launchToEmptyScene();
    showAd<InterstitialAdComponent>();
    advance(1);
    tap({5, 5});
    interstitial.send("onClicked");
    advance(0.1f);
    // Neither the tap on the screen nor the click on the ad ends the waiting. The dialog stays and
    // the music is silent until the ad reports that it has closed.
    EXPECT_NE(find<WaitingDialog>(), nullptr);
    EXPECT_FALSE(stage::Audio::current().isMusicPlaying());

    interstitial.send("onClosed");
    advance(0.1f);
    EXPECT_THAT(takeEvents(),
                ElementsAre("ad_start", "conversion_clicked_ad", "ad_done", "conversion_show_interstitial"));
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdsAndTracking, AResultThatOutlivesItsScreenOnlyBringsTheMusicBack) {
    video.fill().stayOpen();
    interstitial.fill().stayOpen();
    launchToEmptyScene();
    const auto closeAfterLeaving = [&](const AdScript& ad) {
        advance(1);
        // Replacing the scene takes the component away while its ad is still open, so the result
        // below arrives with no screen to return to. It is not tracked, even though the ad reports
        // true.
        showEmptyScene();
        ad.send("onClosed", "true");
        advance(1);
        EXPECT_THAT(takeEvents(), ElementsAre("ad_start"));
        EXPECT_TRUE(stage::Audio::current().isMusicPlaying());
    };

    showAd<RewardedVideoAdComponent>();
    closeAfterLeaving(video);
    EXPECT_THAT(answers, IsEmpty());

    showAd<InterstitialAdComponent>();
    closeAfterLeaving(interstitial);
    // The two kinds differ here: the abandoned video gave no answer at all, while the interstitial
    // answers once, with false.
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(AdsAndTracking, AnEventCarriesItsFifteenParametersAndNoLabel) {
    launchToEmptyScene();
    TrackHelper::getInstance()->trackEventIAP("where", "done", "sink", "source", "5", 1'000'000);
    TrackHelper::getInstance()->trackEventClick("where", "the label");
    TrackHelper::getInstance()->trackAd("where", "rewarded", "");

    // Parameters without a value are sent as empty texts, so an event has all fifteen names.
    // Numbers are sent as text too, and a million becomes 1e+06. A click sends the value 0 and
    // leaves its label out, whereas an ad event has an empty value.
    EXPECT_THAT(
        host.takeTexts("FirebaseAnalyticsBridgeLogEvent"),
        ElementsAre(
            R"({"name":"track_iap","parameters":{"action":"track_iap","ad_format":"","ad_result":"",)"
            R"("category":"where","gameno":"","gameresult":"","iapname":"5","itemname":"","location":"",)"
            R"("matchno":"","result":"done","rewardname":"","sinktype":"sink","sourcetype":"source",)"
            R"("value":"1e+06"}})",
            AllOf(testing::HasSubstr(R"("value":"0")"), Not(testing::HasSubstr("the label"))),
            testing::HasSubstr(R"("value":"")")));
}

TEST_F(AdsAndTracking, MilestonesGoByTheCountBeforeAndSurviveARestart) {
    store({{"CONVERSION_WATCH_AD_TIME", "19"}, {"CONVERSION_PURCHASE_TIME", "2"}});
    Names events;
    for (int run = 0; run < 3; ++run) {
        launchToEmptyScene();
        TrackHelper::getInstance()->trackConversionWatchAd();
        TrackHelper::getInstance()->trackConversionPurchase();
        std::ranges::move(takeEvents(), std::back_inserter(events));
        // Each run ends in kill(), so a count must be stored as soon as it changes. From the
        // stored 19 and 2, the first run raises the counts to 20 and 3, and the second run,
        // finding those, sends the two milestones.
        kill();
    }

    const std::string visit = "conversion_visit_iap_shop_dialog";
    EXPECT_THAT(events,
                ElementsAre(visit, visit, "conversion_watch_ad_20_times", "conversion_3_purchase", visit));
}

} // namespace
} // namespace dizazavaz
