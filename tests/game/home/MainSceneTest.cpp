/*
 * Plays the home screen as a user would: it reads names and chips, opens and closes what the
 * buttons lead to, leaves the game, and measures the layout on several windows. HomeScreen holds
 * the tests of behaviour, where comeBack() builds the scene anew within the same run. HomeLayout
 * repeats one walk for each window and language. Nearly all steps are simulated, and only the test
 * of fading pictures draws its frames, because decoding happens on other threads.
 */
#include "Classes/Game/Scene/MainScene/MainScene.hpp"

#include "Classes/Game/Manager/SpinnerManager.hpp"
#include "platform/stage/render/SpriteFrameCache.hpp"
#include "platform/stage/render/Texture.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "platform/stage/text/Label.hpp"
#include "tests/game/home/HomeFixture.hpp"

#include <random>

namespace {

using namespace dizazavaz;

constexpr std::array EdgeButtons{"btn_gift", "btn_task",     "btn_spin",
                                 "btn_menu", "btn_facebook", "btn_tutorial"};

class HomeScreen : public support::HomeFixture {
protected:
    // Shows a newly built home scene without a new launch, then waits long enough for its parts to
    // come in.
    void comeBack() {
        stage::SceneManager::current().show(MainScene::createScene());
        advance(4);
    }
};

TEST_F(HomeScreen, ShowsTheUsersChipsAndCutsALongNameAtAWholeCharacter) {
    begin({{"KEY_USER_CHIPS", "1050000"}});
    EXPECT_TRUE(shows("1.05M"));

    // Ten bytes fit. The eleventh letter of the second name brings the cut, and in Anh Nguyễn the
    // letter ễ would fill bytes 9 to 11, so the text ends before it, after 8.
    const std::pair<const char*, const char*> names[] = {
        {"Abcdefghij", "Abcdefghij"}, {"Abcdefghijk", "Abcdefghij.."}, {"Anh Nguyễn", "Anh Nguy.."}};
    for (const auto& [name, shown] : names) {
        PlayerManager::getInstance()->changeName(name);
        find<MainScene>()->updateInfomation();
        EXPECT_TRUE(shows(shown)) << shown;
    }
}

TEST_F(HomeScreen, StartsTheMusicAndReportsTheFirstRunOnlyOnce) {
    begin();
    EXPECT_THAT(speaker().takePlayed(), testing::ElementsAre("bg_0.mp3"));
    EXPECT_EQ(takeEvents("sink_rewarded"), 1);

    // Coming back in the same run must not start the music again. The new launch after kill()
    // shows that the first run was remembered in the store as well.
    comeBack();
    EXPECT_THAT(speaker().takePlayed(), testing::IsEmpty());
    kill();
    launchToMenu();
    EXPECT_EQ(takeEvents("sink_rewarded"), 0);
}

TEST_F(HomeScreen, KeepsClearOfANotchAndTakesAnUnreadableInsetForNone) {
    const auto edges = [] {
        return std::array{boxOf(*find("btn_menu")).left(), boxOf(*find("btn_facebook")).left(),
                          boxOf(*find("btn_tutorial")).left(), boxOf(*find("info")).left()};
    };
    begin();
    const auto plain = edges();

    // The scene is rebuilt after each answer, as the edges are compared for a home screen that was
    // built with that inset. The unreadable answer must bring back the plain positions exactly.
    host.answer("Platform_getSafeInset", R"({"left":30,"right":10,"top":0,"bottom":0})");
    comeBack();
    EXPECT_THAT(edges(), testing::ElementsAre(plain[0] + 20, plain[1] - 20, plain[2] - 20, plain[3] - 10));

    host.answer("Platform_getSafeInset", "{left");
    comeBack();
    EXPECT_EQ(edges(), plain);
}

TEST_F(HomeScreen, AsksBeforeLeavingAndSavesOnTheWayOut) {
    begin();
    // Two of these are widgets to tap, while "key" stands for pressing back a second time. Each
    // has to close the question and leave Play within reach.
    for (const std::string_view refusal : {"btn_no", "btn_background", "key"}) {
        backAndWait();
        ASSERT_TRUE(asksToExit());
        refusal == "key" ? backAndWait() : tapAndWait(refusal);
        EXPECT_FALSE(asksToExit());
        EXPECT_NE(reachable("btn_play"), nullptr) << refusal;
    }

    PlayerManager::getInstance()->changePlayerChip(UserSeat, 1, true);
    SpinnerManager::getInstance()->setKey(7);
    backAndWait();
    tap("btn_yes");
    EXPECT_TRUE(engine().hasEnded());
    EXPECT_EQ(committed().at("KEY_USER_CHIPS"), "1000");
    EXPECT_EQ(committed().at("KEY_KEY"), "7");
}

TEST_F(HomeScreen, ABackKeyPressedTwiceLeavesTheExitQuestionThatItsFirstPressOpened) {
    begin();
    // The gaps put the second press at different moments of the question's opening, and none of
    // them may close it. After a further second the back key does, which also clears the screen
    // for the next gap.
    for (const float gap : {0.05f, 0.15f, 0.3f}) {
        pressBack();
        advance(gap);
        pressBack();
        advance(1);
        EXPECT_TRUE(asksToExit()) << gap << " s apart";
        backAndWait();
        ASSERT_FALSE(asksToExit());
    }
}

TEST_F(HomeScreen, TheBackKeyClosesOnlyWhatIsOnTop) {
    begin();
    // Each row is a run of taps from the bare menu. While something lies on top btn_gift is out of
    // reach, and one press of back must free it without asking about leaving. The last press, with
    // nothing open, has to ask.
    const std::vector<std::vector<const char*>> ways{
        {"btn_gift"},
        {"btn_task"},
        {"btn_tutorial"},
        {"btn_spin"},
        {"btn_play"},
        {"btn_free_gold"},
        {"btn_menu", "btn_settings"},
        {"btn_menu", "btn_shop"},
        {"btn_menu", "btn_rate"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.back());
        std::ranges::for_each(way, [this](const char* name) { tapAndWait(name); });
        ASSERT_EQ(reachable("btn_gift"), nullptr);
        backAndWait();
        ASSERT_FALSE(asksToExit());
        ASSERT_NE(reachable("btn_gift"), nullptr);
    }
    backAndWait();
    EXPECT_TRUE(asksToExit());
}

TEST_F(HomeScreen, NoRunOfHastyTapsStrandsAButtonOrFreezesTheMenu) {
    begin({{"KEY_KEY", "0"}});
    std::map<std::string, stage::Vec2> places;
    for (const char* name : EdgeButtons) {
        places[name] = find(name)->worldPosition();
    }
    places["spin"] = find("spin")->worldPosition();
    places["logo"] = find("logo")->worldPosition();

    // btn_play stands twice, so it is drawn in two of eight cases. The fixed seed and the plain
    // remainders give the same run of moves on each machine, so a failure can be repeated from its
    // round.
    constexpr std::array Targets{"btn_play", "btn_play", "btn_spin", "btn_back",
                                 "btn_menu", "btn_gift", "dim",      "btn_no"};
    std::mt19937 chance(1);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        stage::SceneManager::current().show(MainScene::createScene());
        for (int move = 0; move < 80; ++move) {
            advance(static_cast<float>(chance() % 10) * Frame);
            if (chance() % 8 == 0) {
                pressBack();
            } else if (const stage::Widget* target = reachable(Targets[chance() % Targets.size()])) {
                tap(*reach(*target)); // At once, whether it takes taps or not.
            }
        }
        advance(1);
        // The taps may have left something open. Three presses of back at most must lead to the
        // menu, where each button has to stand where it stood before the first round.
        for (int tries = 0; tries < 3 && reachable("btn_play") == nullptr; ++tries) {
            backAndWait();
        }
        advance(4);
        for (const auto& [name, place] : places) {
            ASSERT_LT((find(name)->worldPosition() - place).length(), 0.1f) << name;
        }
        tapAndWait("btn_play");
        ASSERT_NE(reachable("dim"), nullptr);
    }
}

// As a player sees a launch, in drawn frames: the info plate and Play fade in a moment after the home screen
// is first drawn, and their sheet is decoded with them before, so that the frame in which they begin to show
// does not decode it again.
TEST_F(HomeScreen, WhatFadesInAsItComesIsDecodedBeforeItShows) {
    store({{"KEY_GM_TIME_PLAYED", "1"}});
    start();
    for (int frame = 0; frame < 600 && find<MainScene>() == nullptr; ++frame) {
        drawFrame();
    }
    ASSERT_NE(find<MainScene>(), nullptr);
    const stage::Node& info = *find("info");
    const stage::Texture& sheet = stage::SpriteFrameCache::current().find("menu_info.png")->texture();
    // Both pictures must lie on one sheet, or the version followed below would speak for only one
    // of them.
    ASSERT_EQ(&sheet, &stage::SpriteFrameCache::current().find("menu_play.png")->texture());
    int version = 0;
    for (int frame = 0; frame < 3600 && info.opacity() == 0; ++frame) {
        // Noted before each frame, so when the loop ends it holds the version from just before the
        // plate began to show. A sheet decoded again in that very frame would have a higher one.
        version = sheet.version();
        drawFrame();
    }
    ASSERT_GT(info.opacity(), 0);
    EXPECT_GT(find("btn_play")->opacity(), 0);
    EXPECT_TRUE(sheet.isLoaded());
    EXPECT_EQ(sheet.version(), version);
}

struct Setting {
    stage::Extent window;
    const char* language;
};

class HomeLayout : public support::HomeFixture, public testing::WithParamInterface<Setting> {
protected:
    /// Every widget within reach, the backdrops aside, is whole on the screen, fit for a finger and on its
    /// own.
    static void expectTidy(std::size_t widgetCount) {
        std::vector<stage::Widget*> widgets;
        scene().forEachInDrawOrder([&](stage::Node& node) {
            auto* widget = dynamic_cast<stage::Widget*>(&node);
            // A widget as large as the scene is a backdrop and is left out, as it would overlap
            // all the others. A button out of reach is left out too, and the exact count is what
            // notices that.
            if (widget != nullptr && widget->swallowsTouches() && reach(*widget) &&
                boxOf(node).size != scene().contentSize()) {
                widgets.push_back(widget);
            }
        });
        EXPECT_EQ(widgets.size(), widgetCount);
        for (const stage::Widget* widget : widgets) {
            const stage::Rect box = boxOf(*widget);
            // The box is upright, so its lower left and upper right corners speak for the whole of
            // it.
            EXPECT_TRUE(scene().contentRect().contains(box.origin) &&
                        scene().contentRect().contains({box.right(), box.top()}))
                << widget->name();
            EXPECT_GE(std::min(box.size.width, box.size.height), 25.9f) << widget->name();
            for (const stage::Widget* other : widgets) {
                // Boxes that share only an edge have an area of zero and pass.
                const stage::Size shared = box.intersected(boxOf(*other)).size;
                EXPECT_TRUE(other == widget || shared.width * shared.height == 0)
                    << widget->name() << " meets " << other->name();
            }
        }
        scene().forEachInDrawOrder([](stage::Node& node) {
            if (const auto* label = dynamic_cast<stage::Label*>(&node);
                label != nullptr && node.isShown() && !label->text().empty()) {
                EXPECT_GE(label->layout().fontSize, 9) << label->text();
            }
        });
    }
};

TEST_P(HomeLayout, EverythingLandsOnScreenAndClearOfItsNeighbours) {
    // Window and language are set before begin(), as the launch reads them. The chips make a long
    // text: cut in the way of 1.05M, they read 999.99B.
    window = GetParam().window;
    deviceLanguage = GetParam().language;
    begin({{"KEY_KEY", "0"}, {"KEY_USER_CHIPS", "999990000000"}});
    tapAndWait("btn_menu");
    expectTidy(13);

    tapAndWait("btn_play");
    expectTidy(5 + 3);
    backAndWait();

    tapAndWait("btn_spin");
    tap(scene().contentRect().center());
    expectTidy(2);
}

// The last argument names each test by its language and window width. GoogleTest wants these names
// unique, so a new row must differ in one of the two.
INSTANTIATE_TEST_SUITE_P(
    Shapes, HomeLayout,
    testing::Values(Setting{support::shape::Tablet, "en"}, Setting{support::shape::Tablet, "vi"},
                    Setting{support::shape::Classic, "en"}, Setting{support::shape::Phone, "vi"}),
    [](const auto& test) { return test.param.language + std::to_string(test.param.window.width); });

} // namespace
