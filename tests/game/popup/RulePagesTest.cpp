/*
 * Checks the rules popup: its three tabs, the chevron that hints at more text below, the cut of
 * the text window, and the practice button. Each test launches the game, opens the popup and reads
 * the nodes on screen. Scrolling is done with real drags and a pause after each, since chevron and
 * cut depend on where the list comes to rest.
 */
#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Popup/Tutorial/Tutorial.hpp"
#include "Classes/Game/Popup/Tutorial/TutorialRows.hpp"
#include "Classes/Game/Scene/GameScene/GameScene.hpp"
#include "platform/stage/ui/ListView.hpp"
#include "tests/game/popup/PanelFixture.hpp"

namespace dizazavaz {
namespace {

using namespace testing;

using RulePages = support::PanelFixture;

TEST_F(RulePages, EachTabShowsItsOwnPageWithExamplesInTheUsersCardStyle) {
    // Card style 2 is stored before the launch and returns as the ending of the frame name
    // "21-2.png" below.
    begin({{"KEY_CARDS_TYPES", "2"}});
    open(Tutorial::createPopup({}));
    EXPECT_THAT(shownTexts(), Contains(StartsWith("THE DECK")));
    EXPECT_THAT(all<Row>(), IsEmpty());
    // A tab's button is bright while its page is shown, so `btn_1` is not bright yet.
    EXPECT_FALSE(find<stage::Widget>("btn_1")->isBright());

    tap("btn_2");
    EXPECT_THAT(all<TutorialRaiseRule>(), SizeIs(8));

    tap("btn_1");
    EXPECT_TRUE(find<stage::Widget>("btn_1")->isBright());
    ASSERT_THAT(all<Row>(), SizeIs(9));
    // Rows are indexed from 0 and numbered from 1, so index 7 holds number 8.
    const stage::Node& pair = *all<Row>()[7]->child("parent");
    EXPECT_EQ(pair.child<stage::Textual>("number_title")->text(), "8");
    EXPECT_EQ(pair.child<stage::Textual>("title")->text(), "Pair");
    EXPECT_TRUE(showsFrame(pair.child(0), "21-2.png"));
    for (int card = 0; card < 5; ++card) {
        // The first two cards form the pair and have no children. The other three do not count
        // towards the hand, and each carries one extra child.
        EXPECT_EQ(pair.child(card)->children().size(), card < 2 ? 0 : 1) << card;
    }
}

TEST_F(RulePages, TheChevronShowsWhileThePageGoesOnBelow) {
    begin();
    open(Tutorial::createPopup({}));
    const stage::Node& chevron = *find("more");
    EXPECT_TRUE(chevron.isShown());
    const stage::Vec2 middle = scene().contentRect().center();
    // Six swipes of 100 are enough to bring the page to its end.
    for (int swipe = 0; swipe < 6; ++swipe) {
        drag(middle, middle + stage::Vec2{0, 100});
        advance(1);
    }
    EXPECT_FALSE(chevron.isShown()) << "at the end";

    tap("btn_1");
    EXPECT_TRUE(chevron.isShown()) << "on a page from its start";
    // The first page comes back where it was left, at its end, so the chevron stays hidden.
    tap("btn_0");
    EXPECT_FALSE(chevron.isShown());
}

TEST_F(RulePages, TheRulesWindowCutsNoLineAcrossAtEachShapeInBothLanguages) {
    for (const stage::Extent shape :
         {support::shape::Tablet, support::shape::Classic, support::shape::Phone}) {
        for (const char* language : {"en", "vi"}) {
            SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height << ", " << language);
            // Shape and language take effect at the launch inside `begin`, which is why each
            // combination ends with `kill`.
            window = shape;
            deviceLanguage = language;
            begin();
            open(Tutorial::createPopup({}));
            const auto labels = all<stage::Label>();
            // The rules text is recognised as the label with the most lines. The first star undoes
            // the iterator, the second the pointer in the vector.
            const stage::Label& rules = **std::ranges::max_element(
                labels, {}, [](const stage::Label* label) { return label->layout().lines.size(); });
            const stage::Node* list = rules.parent();
            // The label must lie inside a list, as the climb stops nowhere else.
            while (dynamic_cast<const stage::ListView*>(list) == nullptr) {
                list = list->parent();
            }
            // A line's letters reach from a little above its foot, which no letter reaches, to a little
            // above its top, where stacked marks rise.
            const auto expectWholeLinesAt = [&](float edge, const char* where) {
                for (const auto& line : rules.layout().lines) {
                    const stage::Rect box = rules.toWorldTransform().bounds(rules.caretAt(line.start));
                    const float foot = box.bottom() + 0.05f * box.size.height;
                    const float marks = box.top() + 0.03f * box.size.height;
                    // A line passes if it is wholly above or wholly below the edge. For a box from
                    // 100 to 120, foot is 101 and marks 120.6: an edge at 100.5 or 121 passes, one
                    // at 110 cuts through the letters.
                    EXPECT_TRUE(foot >= edge || marks <= edge) << where << ": " << line.text;
                }
            };
            // The visible part of the list, not the fixture's `window` set above, which this name
            // hides from here on.
            const stage::Rect window = list->toWorldTransform().bounds(list->contentRect());
            expectWholeLinesAt(window.bottom(), "at the start");
            const stage::Vec2 middle = scene().contentRect().center();
            for (int swipe = 0; swipe < 6; ++swipe) {
                drag(middle, middle + stage::Vec2{0, 100});
                advance(1);
            }
            // Once scrolled to the end, the text runs out of the window at the top, so that is the
            // edge to check now.
            expectWholeLinesAt(window.top(), "at the end");
            kill();
        }
    }
}

TEST_F(RulePages, PracticeLeadsToTheFirstTutorialHand) {
    begin();
    open(Tutorial::createPopup({}));
    tap("btn_play");
    finishFade();
    EXPECT_NE(find<GameScene>(), nullptr);
    // The practice hand has two players and starts the tutorial at index 0.
    EXPECT_EQ(GameManager::getInstance()->getMaxPlayerInGame(), 2);
    EXPECT_EQ(GameManager::getInstance()->getTutorialIndex(), 0);
}

} // namespace
} // namespace dizazavaz
