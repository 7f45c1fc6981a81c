/*
 * Plays the two taught hands through the screen, as a learner would, and checks which hint, button
 * and pointing hand are up at its stops. playLessons runs one whole hand out of smaller steps:
 * wait for a hint, tap past its pages, then tap the one button that is taught. Their order
 * matters, since a tap moves the tutorial on and the next check reads what it left.
 */
#include "Classes/Game/Common/ChipText.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "platform/stage/text/Label.hpp"
#include "platform/stage/ui/Button.hpp"
#include "tests/game/table/TableFixture.hpp"

#include <set>

namespace dizazavaz {
namespace {

using support::TablePlayer;
using testing::ElementsAre;
using testing::IsEmpty;

class TutorialTable : public TableFixture {
protected:
    /// The tags of the hints that are shown.
    static std::vector<int> pages() {
        std::vector<int> tags;
        const stage::Node* turn = find(stage::format("tutorial_%d", game().getTutorialIndex()))
                                      ->child(stage::format("turn_%u", game().getTurn()));
        // Counts down from 4, so the result is in falling order, such as {3, 2, 1}. A turn that
        // has no node gives an empty list, which waitForHint plays past.
        for (int tag = 4; turn != nullptr && tag >= 0; --tag) {
            if (const stage::Node* page = turn->child(tag); page != nullptr && page->isShown()) {
                EXPECT_TRUE(shows(languages().getText(stage::format(
                    "tutorial_hint_%d_%u_%d", game().getTutorialIndex(), game().getTurn(), tag))));
                tags.push_back(tag);
            }
        }
        return tags;
    }

    void SetUp() override {
        TableFixture::SetUp();
        user.preferred.clear();
        user.startTutorial();
    }

    void waitForHint() {
        user.playUntil([] { return !pages().empty(); });
    }

    void tapAnywhere() { tap(stage::Vec2{300, 260}); }

    void tapPastPages(const std::vector<int>& expected) {
        EXPECT_EQ(pages(), expected);
        EXPECT_THAT(offered(), IsEmpty());
        tapAnywhere();
    }

    /// The other buttons of which the pointing hand changes a pixel of the title, over a whole tap.
    std::vector<std::string> titlesUnderTheHand(const std::string& button) {
        stage::Node& hand = *find("handtutorial");
        std::set<std::string> covered;
        for (int moment = 0; moment < 12; ++moment) {
            advance(0.1f);
            // No time passes between the two pictures, so the hand is all that can differ. It is
            // shown again before the next advance. Twelve moments 0.1 s apart cover 1.2 s.
            const stage::Image shown = screenshot();
            hand.setVisible(false);
            const stage::Image hidden = screenshot();
            hand.setVisible(true);
            for (const std::string name : OperationButtons) {
                const stage::Rect box = inkOf(find<stage::Button>(name)->title());
                // The taught button is passed over here, as the hand is meant to point at it.
                for (float x = box.left(); name != button && x < box.right(); x += 0.5f) {
                    for (float y = box.bottom(); y < box.top(); y += 0.5f) {
                        if (pixel(shown, {x, y}) != pixel(hidden, {x, y})) {
                            covered.insert(name);
                        }
                    }
                }
            }
        }
        return {covered.begin(), covered.end()};
    }

    /// Where the text of a one-line label stands, in the world.
    static stage::Rect inkOf(const stage::Label& label) {
        // The line gives the width, the caret at its start the origin and the height. A label
        // without lines makes at throw.
        const stage::TextLayout::Line& line = label.layout().lines.at(0);
        const stage::Rect caret = label.caretAt(line.start);
        return label.toWorldTransform().bounds({caret.origin, {line.width, caret.size.height}});
    }

    void tapTaught(const std::string& button) {
        EXPECT_THAT(pages(), ElementsAre(0));
        EXPECT_THAT(offered(), ElementsAre(button));
        // The node is looked up before the tap and asked again after it, so it must outlive the
        // lesson, hidden.
        const stage::Node* hand = find("handtutorial");
        EXPECT_TRUE(hand->isShown() && find<stage::Widget>(button)->hitTest(hand->worldPosition()));
        EXPECT_THAT(titlesUnderTheHand(button), IsEmpty()) << "pointing at " << button;
        tap(button);
        EXPECT_THAT(pages(), IsEmpty());
        EXPECT_FALSE(hand->isShown() || find("tutorial")->isShown());
    }

    void playLessons(const std::string& first, const std::string& second, const std::string& third) {
        waitForHint();
        tapPastPages({2});
        tapPastPages({1});
        tapTaught(first);

        waitForHint();
        tapTaught(second);

        waitForHint();
        EXPECT_EQ(find("last_card_cover"), nullptr);
        tapPastPages({4});
        // Pages join the screen with time here: {3, 2} after this wait, {3, 2, 1} after the next.
        // The last tap leaves page 0 alone for tapTaught.
        advance(2.6f);
        tapPastPages({3, 2});
        advance(1.5f);
        tapPastPages({3, 2, 1});
        tapTaught(third);

        user.playUntil(isOver);
        EXPECT_EQ(game().getWinner(), UserSeat);
        // The callers look for the replay button or the closing message right after this, so the
        // wait has to cover their arrival.
        advance(4.1f);
    }
};

TEST_F(TutorialTable, TwoHandsAreTaughtAndLeaveTheUsersChipsAsTheyWere) {
    playLessons("btnpush", "btnpushall", "btnpushall");
    EXPECT_EQ(game().getPokerCardType(UserSeat, true), PokerCardsType::FourOfAKind);
    tap("btnreplay");
    playLessons("btnfollow", "btnfollow", "btnpushall");
    EXPECT_EQ(game().getPokerCardType(UserSeat, true), PokerCardsType::Straight);

    EXPECT_TRUE(shows(languages().getText("confirm_tutorial_completed")));
    tap("btn_ok");
    finishFade();
    EXPECT_EQ(TablePlayer::table(), nullptr);
    // Chips staked in the lessons must not touch the user's own, and no taught hand may be left to
    // continue.
    EXPECT_EQ(records().seats[UserSeat].chip, StartingChips);
    EXPECT_FALSE(game().checkGameSaved());
}

TEST_F(TutorialTable, EachPlateShowsTheChipsThatTheSecondHandStartsWith) {
    playLessons("btnpush", "btnpushall", "btnpushall");
    tap("btnreplay");
    const auto chipsShown = [] {
        std::vector<std::string> texts;
        for (const char* seat : {"infor_0", "infor_1"}) {
            // Tagged as the plate's parts are: the plate 2, its chips 3.
            texts.push_back(find(seat)->child(2)->child<stage::Textual>(3)->text());
        }
        return texts;
    };
    const auto chipsHeld = [] {
        return std::vector{common::titleChipsConfig(records().seats[0].chip, true),
                           common::titleChipsConfig(records().seats[1].chip, true)};
    };
    // Checks from 0.0 to 0.9 s into the hand, as the time moves on in the loop's step. The first
    // mismatch ends the test.
    for (int frame = 0; frame < 10; ++frame, advance(0.1f)) {
        ASSERT_EQ(chipsShown(), chipsHeld()) << frame * 0.1f << " s into the hand";
    }
}

TEST_F(TutorialTable, TheClockStaysUnlimitedAfterTheSettings) {
    waitForHint();
    // These taps pass pages 2 and 1. A whole minute with the short time chosen must then neither
    // start a looping sound nor take away the taught button.
    tapAnywhere();
    tapAnywhere();
    changeSetting("short_time");
    advance(60);
    EXPECT_THAT(speaker().looping(), IsEmpty());
    tapTaught("btnpush");
}

TEST_F(TutorialTable, LeavingEarlyAsksAndBringsTheRealChipsBack) {
    waitForHint();
    pressBack();
    tap("btn_no");
    // Page 2 is still up, so answering no left the lesson where it was.
    tapPastPages({2});
    tap("btn_back");
    tap("btn_yes");
    finishFade();
    EXPECT_EQ(TablePlayer::table(), nullptr);
    EXPECT_EQ(committed().at("KEY_USER_CHIPS"), std::to_string(StartingChips));
    EXPECT_FALSE(game().checkGameSaved());
}

} // namespace
} // namespace dizazavaz
