/*
 * Plays the home menu as a user would: the tests start the app, some with stored values of their
 * own, tap nodes by name, let time pass, and then check the visible texts and buttons, the state
 * of the game manager and what was committed to storage. Ad results and host answers are set
 * before the tap that needs them. Most tests count in simulated seconds; the one about decoding
 * counts in drawn frames.
 */
#include "Classes/App/BuildSettings.hpp"
#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Scene/GameScene/GameScene.hpp"
#include "Classes/Game/Scene/MainScene/MSComponents/Spin/Spin.hpp"
#include "Classes/Game/Service/Analytics/AnalyticsInterface.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "platform/stage/input/Input.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/render/SpriteFrameCache.hpp"
#include "platform/stage/skeleton/Skeleton.hpp"
#include "qo/core/ServiceLocator.hpp"
#include "tests/game/home/HomeFixture.hpp"
#include "tests/support/stage/LogCapture.hpp"

namespace {

using namespace dizazavaz;
using qo::ads::AdResult;
using testing::ElementsAre;

/// No back end sends a click's label on, so it is heard here.
struct ClickLog : AnalyticsInterface {
    qo::core::Task<bool> initialize() override { co_return true; }
    void trackEvent(Bundle event) override { labels.push_back(event.getDataByKey(Bundle::Key::Label)); }

    std::vector<std::string> labels;
};

class Menu : public support::HomeFixture {
protected:
    // Puts a fresh log in the place of the analytics service and hands it back for reading. Its
    // callers do so after begin(), so the labels start with their own first tap.
    static std::shared_ptr<ClickLog> logClicks() {
        auto clicks = std::make_shared<ClickLog>();
        qo::core::ServiceLocator::provide<AnalyticsInterface>(clicks);
        return clicks;
    }

    void tapInSideMenu(std::string_view name) {
        tapAndWait("btn_menu");
        tapAndWait(name);
    }

    /// Leaves the game in the middle of a hand, and starts it again.
    void beginWithASavedHand() {
        begin();
        tapAndWait("btn_play");
        tapAndWait("btn_tournament_0");
        // The test quits once the status is Playing, so that there is a hand to save. On failure
        // the assertion returns from this helper, which therefore has to stay a void function.
        ASSERT_TRUE(advanceUntil(
            [] { return GameManager::getInstance()->getGameStatus() == PokerGameStatus::Playing; }));
        quit();
        launchToMenu();
    }
};

TEST_F(Menu, OffersTheTutorialOnTheFirstRun) {
    launch();
    advance(1);
    EXPECT_TRUE(says("confirm_show_tutorial"));
    EXPECT_TRUE(says("confirm_show_tutorial_yes"));
    tapAndWait("btn_yes");
    EXPECT_NE(find<GameScene>(), nullptr);
    EXPECT_EQ(GameManager::getInstance()->getGameMode(), PokerGameMode::Tutorial);
    EXPECT_EQ(GameManager::getInstance()->getTimePlayed(), 1);
}

TEST_F(Menu, EveryWayOfDismissingThatOfferCountsAsNo) {
    for (const std::string_view way : {"btn_no", "btn_background", "key"}) {
        SCOPED_TRACE(way);
        // Each lap ends with a play count of 1, so it is put back to 0 here, or the next launch
        // would not make the offer.
        store({{"KEY_GM_TIME_PLAYED", "0"}});
        launch();
        advance(1);
        way == "key" ? backAndWait() : tapAndWait(way);
        // The gift button is out of reach right after the answer and in reach two seconds later;
        // btn_free_gold stays out of reach even then.
        EXPECT_EQ(reachable("btn_gift"), nullptr);
        advance(2);
        EXPECT_NE(reachable("btn_gift"), nullptr);
        EXPECT_EQ(reachable("btn_free_gold"), nullptr);
        EXPECT_EQ(GameManager::getInstance()->getTimePlayed(), 1);

        EXPECT_FALSE(find<Spin>()->isShown());
        tapAndWait("btn_spin");
        EXPECT_TRUE(find<Spin>()->isShown());
        tapAndWait("btn_back");
        EXPECT_NE(reachable("btn_play"), nullptr);
        quit();
    }
}

TEST_F(Menu, AnyOtherButtonClosesTheSideMenuAndEachClickIsTracked) {
    begin();
    const auto clicks = logClicks();
    EXPECT_EQ(reachable("btn_shop"), nullptr);
    tapAndWait("btn_menu");
    EXPECT_NE(reachable("btn_shop"), nullptr);
    tapAndWait("btn_facebook");
    EXPECT_EQ(reachable("btn_shop"), nullptr);

    tapInSideMenu("btn_moregame");
    // Four taps give four labels: btn_menu, btn_facebook, btn_menu, btn_moregame. The menu button
    // thus reports the same label as btn_facebook, but it opens no page, which leaves two entries
    // in openedUrls.
    EXPECT_THAT(clicks->labels,
                ElementsAre("Button facebook", "Button facebook", "Button facebook", "Button moregame"));
    EXPECT_THAT(openedUrls, ElementsAre(build::SocialAppLink, build::DeveloperPage));
}

// As a player sees it, in drawn frames: the side menu's entries slide out once the parts of the sheets that
// they show are decoded, so that no frame of their slide decodes one, as one of 54 ms did at 1920 x 1080.
TEST_F(Menu, TheSideMenuDecodesNoSheetInTheFramesOfItsSlide) {
    begin();
    for (int frame = 0; frame < 400; ++frame) { // Until all of the menu has come in.
        drawFrame();
    }
    support::LogCapture log(stage::LogLevel::Debug);
    // Tapped in a drawn frame, as the window's frames take taps: a frame that is not drawn shows at once
    // what waits for its pictures.
    const stage::Vec2 place = *reach(*reachable("btn_menu"));
    // Both touches are queued to run later, inside a drawn frame, so each closure holds its own
    // copy of the place.
    engine().queueInput([place] { stage::Input::current().touchBegan(place); });
    engine().queueInput([place] { stage::Input::current().touchEnded(place); });
    const stage::Node& settings = *find("btn_settings");
    support::LogCapture::Lines decoded;
    for (int frame = 0; frame < 120; ++frame) {
        drawFrame();
        // Lines are taken in every frame, also in those that do not count; otherwise the next
        // frame that does would be charged with them.
        support::LogCapture::Lines lines = log.take(stage::LogLevel::Debug);
        // What was decoded on the workers as they waited is not decoded in a frame that draws them.
        if (!settings.waitsForPictures()) {
            decoded.insert(decoded.end(), lines.begin(), lines.end());
        }
    }
    std::erase_if(decoded, [](const std::string& line) {
        return line.find("for a part not drawn before") == std::string::npos;
    });
    EXPECT_THAT(decoded, testing::IsEmpty());
}

TEST_F(Menu, TheLeaderboardSignsInFirstAndThenGetsTheScore) {
    begin();
    tapInSideMenu("btn_leaderbroad");
    EXPECT_EQ(host.takeTexts("PlayBridgeLogIn").size(), 1);
    EXPECT_THAT(host.takeTexts("PlayBridgeShowLeaderboard"), testing::IsEmpty());
    EXPECT_TRUE(committed().contains("KEY_AUTO_LOGIN"));

    // From here on the host reports a log-in, so the same tap submits the score, 999 being the
    // chips that begin() starts with.
    host.answer("PlayBridgeIsLoggedIn", "true");
    tapInSideMenu("btn_leaderbroad");
    EXPECT_THAT(host.takeTexts("PlayBridgeSubmitScore"), ElementsAre(testing::HasSubstr(":999")));
    EXPECT_EQ(host.takeTexts("PlayBridgeShowLeaderboard").size(), 1);
}

TEST_F(Menu, FreeChipsNeedAWholeVideoAndAreStoredAtOnce) {
    begin();
    endAdsWith(AdResult::Canceled);
    tapAndWait("btn_free_gold");
    EXPECT_TRUE(says("confirm_title_no_ads"));
    EXPECT_EQ(chips(), 999);
    tapAndWait("btn_ok");

    endAdsWith(AdResult::Completed);
    // The rewards add up: 999 + 250 = 1249, then 1249 + 300 = 1549. Stored totals are plain
    // digits, shown ones have a dot.
    for (const auto& [reward, total, shown] :
         {std::tuple{"x250", "1249", "1.249"}, {"x300", "1549", "1.549"}}) {
        tapAndWait("btn_free_gold");
        EXPECT_TRUE(shows(reward));
        EXPECT_TRUE(shows(shown));
        // Read before btn_ok is tapped: the chips must be in storage while the message is still
        // open.
        EXPECT_EQ(committed().at("KEY_USER_CHIPS"), total);
        tapAndWait("btn_ok");
    }
}

TEST_F(Menu, WithoutChipsOrKeysPlayOnlyExplains) {
    // With no key either, there is no spin to offer, so the message explains and has no btn_yes.
    begin({{"KEY_USER_CHIPS", "0"}, {"KEY_KEY", "0"}});
    for (const char* answer : {"btn_ok", "btn_background", "btn_ok"}) {
        tapAndWait("btn_play");
        ASSERT_TRUE(says("confirm_title_out_of_chip"));
        EXPECT_EQ(reachable("btn_yes"), nullptr);
        tapAndWait(answer);
    }
}

TEST_F(Menu, WithoutChipsPlayOffersTheStripEvenBeforeThatHasSlidIn) {
    store({{"KEY_GM_TIME_PLAYED", "1"}, {"KEY_USER_CHIPS", "0"}});
    launch();
    advance(0.3f);
    tapAndWait("btn_play");
    EXPECT_TRUE(says("confirm_title_out_of_chip_next_spin"));
    tapAndWait("btn_yes");
    EXPECT_TRUE(find<Spin>()->isReady());

    tap("btn_back");
    advance(4);
    // The strip is back at its place on the menu, at -0.45 * 320 = -144, although it was opened
    // before it had slid in.
    EXPECT_NEAR(find<Spin>()->position().y, -0.45f * 320, 0.1f);
    EXPECT_NE(reachable("btn_spin"), nullptr);
}

TEST_F(Menu, ADoubleTapOnPlayAsksOnce) {
    begin({{"KEY_USER_CHIPS", "0"}});
    const auto clicks = logClicks();
    // The place is taken before the first tap, since the button may no longer be in reach for the
    // second one.
    const stage::Vec2 play = *reach(*find<stage::Widget>("btn_play"));
    tap(play);
    tap(play);
    advance(1.5f);
    EXPECT_THAT(clicks->labels, ElementsAre("Button play"));
    tapAndWait("btn_no");
    EXPECT_NE(reachable("btn_play"), nullptr);
}

TEST_F(Menu, ASavedHandOutlastsADismissedQuestionAndCanBeContinued) {
    beginWithASavedHand();
    tapAndWait("btn_play");
    EXPECT_TRUE(says("confirm_continue_game"));
    // The back key closes the question without dropping the hand, so the next tap on play asks it
    // again.
    backAndWait();
    tapAndWait("btn_play");
    tap("btn_yes");
    EXPECT_EQ(GameManager::getInstance()->getGameMode(), PokerGameMode::Resume);
    finishFade();
    EXPECT_NE(find<GameScene>(), nullptr);
}

TEST_F(Menu, TheSecondTapOfADoubleTapOnPlayDoesNotAnswerTheQuestionOfTheSavedHand) {
    beginWithASavedHand();
    const stage::Vec2 play = *reach(*find<stage::Widget>("btn_play"));
    tap(play);
    // btn_yes comes into reach within 0.3 s and is tapped 0.4 s after that, at most about 0.7 s
    // after the first tap. This tap must not count, while the one a second later does.
    ASSERT_TRUE(advanceUntil([] { return reachable("btn_yes") != nullptr; }, 0.3f));
    advance(0.4f);
    tap(*reach(*reachable("btn_yes")));
    advance(1);
    EXPECT_TRUE(says("confirm_continue_game"));
    EXPECT_TRUE(GameManager::getInstance()->checkGameSaved());
    tap("btn_yes");
    EXPECT_EQ(GameManager::getInstance()->getGameMode(), PokerGameMode::Resume);
}

TEST_F(Menu, RefusingASavedHandDropsItAndShowsTheStakes) {
    beginWithASavedHand();
    tapAndWait("btn_play");
    tapAndWait("btn_no");
    EXPECT_FALSE(GameManager::getInstance()->checkGameSaved());
    EXPECT_NE(reachable("btn_tournament_0"), nullptr);
}

TEST_F(Menu, ThePicturedWordsFollowTheLanguageChosenInTheSettings) {
    // The sprites are compared with the entries of the cache itself, so each must show the very
    // frame found under that name.
    const auto frame = [](const char* name) { return stage::SpriteFrameCache::current().find(name); };
    begin();
    EXPECT_EQ(find<stage::Sprite>("sprite_playnow")->frame(), frame("1playnow.png"));
    tapInSideMenu("btn_settings");
    tapAndWait("language");
    ASSERT_TRUE(isVietnamese());
    EXPECT_EQ(find<stage::Sprite>("sprite_playnow")->frame(), frame("0playnow.png"));
    EXPECT_EQ(find<stage::Skeleton>("logo")->skin(), "vi");
    EXPECT_EQ(find("btn_tournament_2")->child<stage::Sprite>(0)->frame(), frame("tournament_ChauA_1.png"));
}

} // namespace
