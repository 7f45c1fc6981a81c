/*
 * Opens confirm and reward boxes over a plain layer and checks their buttons, texts and key
 * handling. The fixture launches the game and replaces its scene with one that holds just the
 * opener, whose keyboard is on so that a box can be seen to take it and give it back. Callbacks
 * made by `note` append to `answers`, so one list shows which of them ran, how often and in what
 * order.
 */
#include "Classes/Game/Popup/PopupConfirm/PopupConfirm.hpp"
#include "Classes/Game/Popup/PopupConfirmReward/PopupConfirmReward.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "tests/support/game/GameFixture.hpp"

namespace dizazavaz {
namespace {

using testing::ElementsAre;

struct MessageBoxes : support::GameFixture {
    MessageBoxes() {
        launch();
        opener = stage::make<stage::Layer>();
        opener->setKeyboardEnabled(true);
        stage::SceneManager::current().show(stage::make<stage::Scene>(opener));
        step();
    }

    Popup::Callback note(const std::string& answer) {
        return [this, answer] { answers.push_back(answer); };
    }

    stage::Layer* opener = nullptr;
    std::vector<std::string> answers;
};

TEST_F(MessageBoxes, EachWayOfAnsweringRunsItsOwnCallbackOnceAndCloses) {
    // The listener sits on the scene under the box. A back key that got through would put
    // "beneath" among the answers.
    scene().addListener(
        stage::make<stage::KeyListener>([this](stage::KeyEvent&) { answers.emplace_back("beneath"); }));
    const std::function<void()> ways[] = {[&] { tap("btn_yes"); }, [&] { tap("btn_no"); },
                                          [&] { tap("btn_background"); }, [&] { pressBack(); }};
    for (const auto& answer : ways) {
        PopupConfirm::showOver(
            *opener, "Well?",
            {.yes = note("yes"), .no = note("no"), .outside = note("outside"), .back = note("back")});
        EXPECT_EQ(reachable("btn_ok"), nullptr);
        // A tap on the box itself must do nothing. Had it closed the box, the answer that follows
        // would find nothing to press.
        tap("background");
        answer();
        EXPECT_EQ(find<PopupConfirm>(), nullptr);
    }
    EXPECT_THAT(answers, ElementsAre("yes", "no", "outside", "back"));
}

TEST_F(MessageBoxes, TheOpenerGetsItsKeysBackAMomentAfterTheBoxHasGone) {
    // With no callbacks given, the box offers a single `btn_ok`.
    PopupConfirm::showOver(*opener, "Well?");
    tap("btn_ok");
    advance(0.1f);
    EXPECT_FALSE(opener->isKeyboardEnabled());
    // The keyboard is still off 0.1 seconds after the tap and must be on again by 0.25 seconds.
    advance(0.15f);
    EXPECT_TRUE(opener->isKeyboardEnabled());
}

TEST_F(MessageBoxes, ButtonsFollowTheLanguageUnlessTheOpenerTitlesThem) {
    languages().changeLanguage(qo::language::Language::Vietnamese);
    // Both callbacks are given so that both buttons appear. Only the yes button gets a title,
    // which stays as it is, while the no button takes its text from the language and changes with
    // it even while the box is open.
    PopupConfirm::showOver(*opener, "Well?", {.yes = note(""), .no = note("")}, {.yes = "Gladly"});
    EXPECT_THAT(shownTexts(), ElementsAre("Không", "Gladly", "Well?"));
    languages().changeLanguage(qo::language::Language::English);
    EXPECT_TRUE(shows("No"));
}

TEST_F(MessageBoxes, ARewardShowsItsKeysOnlyIfThereAreAny) {
    opener->addChild(PopupConfirmReward::createPopup(250, 0));
    EXPECT_THAT(shownTexts(), ElementsAre(languages().getText("confirm_reward"), "x250", "OK"));
    // The first box has to go before the second is added, since `shownTexts` would list the texts
    // of both. An amount of zero gets no "x0" in either box.
    tap("btn_ok");
    opener->addChild(PopupConfirmReward::createPopup(0, 2));
    EXPECT_THAT(shownTexts(), ElementsAre(languages().getText("confirm_reward"), "x2", "OK"));
}

} // namespace
} // namespace dizazavaz
