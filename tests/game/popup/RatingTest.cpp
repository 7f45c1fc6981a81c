/*
 * Follows the rating prompt from the launch that brings it up to its two outcomes, the store page
 * or a feedback mail. `ask` shows the dialog directly, without the launch conditions, which have a
 * test of their own. `giveStars` then decides the path: four stars open the store page and three
 * or fewer lead to the feedback dialog. `find<RatingDialog>` matches both dialogs, so a null
 * result means that neither is open.
 */
#include "Classes/App/BuildSettings.hpp"
#include "Classes/Game/Manager/AppRateManager.hpp"
#include "Classes/Game/Popup/AppRate/AppRateDialog.hpp"
#include "Classes/Game/Popup/AppRate/FeedbackDialog.hpp"
#include "Classes/Game/Popup/Settings/Settings.hpp"
#include "tests/game/popup/PanelFixture.hpp"

namespace dizazavaz {
namespace {

using namespace testing;

class Rating : public support::PanelFixture {
protected:
    void ask() {
        AppRateManager::getInstance()->show();
        advance(0.1f);
    }

    void giveStars(int stars) {
        // Stars are counted from 1 but named from 0: four stars tap `starDisable3`.
        tap("starDisable" + std::to_string(stars - 1));
        advance(0.1f);
    }
};

TEST_F(Rating, ThePromptComesOnceFromTheSecondLaunchOnAfterTwoGames) {
    // Each call is one full launch, ended by `kill`, so whatever the launch stored carries over to
    // the next call.
    const auto isAskedAtLaunch = [this](const char* sessions) {
        store({{"KEY_SESSION_COUNT", sessions}});
        launchToMenu();
        const bool asked = find<AppRateDialog>() != nullptr;
        kill();
        return asked;
    };
    // Nine sessions are plenty, but this is the first launch. The second launch asks, and the
    // third does not because the question has been put already.
    EXPECT_FALSE(isAskedAtLaunch("9"));
    EXPECT_TRUE(isAskedAtLaunch("3"));
    EXPECT_FALSE(isAskedAtLaunch("3"));
    EXPECT_EQ(committed()["PLAY_COUNT"], "3");

    // Clearing the flag allows the question again, which leaves the count of 2 sessions as the
    // reason for not asking. Three were enough above.
    store({{"IS_PLAYER_RATE_APP", "false"}});
    EXPECT_FALSE(isAskedAtLaunch("2"));
}

TEST_F(Rating, FourStarsOpenTheStoreAndThreeAskForFeedback) {
    begin();
    ask();
    giveStars(4);
    EXPECT_THAT(openedUrls, ElementsAre(build::StorePage));
    EXPECT_EQ(find<RatingDialog>(), nullptr);

    ask();
    // The reference keeps the dialog alive after the feedback dialog has taken its place, so its
    // stars can still be examined.
    const stage::Ref<AppRateDialog> dialog = find<AppRateDialog>();
    giveStars(3);
    EXPECT_TRUE(dialog->child("starEnable2")->isVisible());
    EXPECT_FALSE(dialog->child("starEnable3")->isVisible());
    EXPECT_THAT(openedUrls, SizeIs(1));
    ASSERT_NE(find<FeedbackDialog>(), nullptr);

    const auto& box = *find<stage::EditBox>();
    tap(box);
    EXPECT_FALSE(find("placeHolderText")->isVisible());
    // The back key ends the typing and not the dialog: the box is tapped again right after, and as
    // nothing was typed the placeholder returns.
    pressBack();
    EXPECT_TRUE(find("placeHolderText")->isVisible());
    tap(box);
    type("Thêm bàn");
    tap("btn_send");
    advance(0.1f);
    // The mail carries the text in capitals, including the accented letters, which a conversion
    // limited to ASCII would leave small.
    EXPECT_THAT(host.takeTexts("Platform_sendMail"),
                ElementsAre(AllOf(HasSubstr("THÊM BÀN"), HasSubstr("PokerVelmora"))));
    EXPECT_EQ(find<RatingDialog>(), nullptr);
}

TEST_F(Rating, OverTheSettingsEitherDialogLeavesTheirRibbonClear) {
    const auto ribbonsOverlap = [] {
        std::vector<stage::Rect> ribbons;
        for (const stage::Sprite* sprite : all<stage::Sprite>()) {
            if (showsFrame(sprite, "popup_ribbon.png")) {
                ribbons.push_back(sprite->toWorldTransform().bounds(sprite->contentRect()));
            }
        }
        // One ribbon belongs to the settings and one to the dialog above them. With any other
        // number the comparison below would say nothing.
        EXPECT_THAT(ribbons, SizeIs(2));
        const stage::Size overlap = ribbons.at(0).intersected(ribbons.at(1)).size;
        return overlap.width * overlap.height > 0;
    };
    begin();
    open(Settings::createPopup({}, false));
    tap("feedback");
    advance(0.1f);
    EXPECT_FALSE(ribbonsOverlap()) << "rating";
    giveStars(1);
    EXPECT_FALSE(ribbonsOverlap()) << "feedback";
}

TEST_F(Rating, TheBackKeyOrATapOutsideHidesOnlyTheDialog) {
    begin();
    open(Settings::createPopup({.closed = note("closed")}, false));
    // Two ways of leaving times two dialogs make four rounds. Each round starts from the
    // "feedback" button, so the settings must have stayed open.
    const std::function<void()> ways[]{[this] { pressBack(); }, [this] { tap(stage::Vec2{5, 5}); }};
    for (const auto& leave : ways) {
        for (const bool toFeedback : {false, true}) {
            tap("feedback");
            advance(0.1f);
            if (toFeedback) {
                giveStars(1);
            }
            ASSERT_NE(find<RatingDialog>(), nullptr);
            leave();
            advance(0.1f);
            EXPECT_EQ(find<RatingDialog>(), nullptr);
        }
    }
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(openedUrls, IsEmpty());
}

} // namespace
} // namespace dizazavaz
