/*
 * Opens the panels on three screen shapes in two languages and checks that texts can be read,
 * buttons can be hit, and closing works as intended. The parameter sets the window and the
 * language before the game launches, and the stored user has very long values so that tight
 * layouts show up. `expectUsable` walks everything on screen, so it is called again after each
 * change of page. A second, unparameterised suite gives the layout reader the wrong loader for row
 * layouts and checks that the panels still open and close.
 */
#include "Classes/Game/Manager/AppRateManager.hpp"
#include "Classes/Game/Popup/DailyGift/DailyGift.hpp"
#include "Classes/Game/Popup/DailyTask/DailyTask.hpp"
#include "Classes/Game/Popup/Settings/Settings.hpp"
#include "Classes/Game/Popup/Shop/Shop.hpp"
#include "Classes/Game/Popup/Tutorial/Tutorial.hpp"
#include "platform/stage/layout/LayoutReader.hpp"
#include "platform/stage/text/Label.hpp"
#include "tests/game/popup/PanelFixture.hpp"

namespace dizazavaz {
namespace {

using namespace testing;

// Font size below which a text counts as illegible.
constexpr float SmallestText = 9;
// Least width and height of a button, measured after all scaling, in the scene's coordinates.
constexpr float SmallestTarget = 26;

struct Device {
    // Becomes the last part of the test's name, so it may hold letters, digits and underscores and
    // must be unique.
    const char* name;
    stage::Extent window;
    const char* language;
};

class PanelLayouts : public support::PanelFixture, public WithParamInterface<Device> {
protected:
    void SetUp() override {
        // Window and language come before `begin`, which launches the game with them.
        window = GetParam().window;
        deviceLanguage = GetParam().language;
        // Wide letters and many digits give the labels little room. Row 20 is a task with a target
        // of 100 and a reward of 50000.
        begin({{"KEY_USER_NAME", "WWWWWWWWWWW"},
               {"KEY_USER_CHIPS", "999990000000"},
               {"KEY_USER_COIN", "9999999"},
               {"KEY_KEY", "9999"},
               {"KEY_TASK_INDEX_0", "20"},
               {"KEY_TASK_INDEX_1", "38"}});
    }

    // Climbs from the node through its parents and ends with false above the root. A list counts
    // as being in a list itself.
    static bool isInList(const stage::Node* node) {
        return node != nullptr &&
               (dynamic_cast<const stage::ListView*>(node) != nullptr || isInList(node->parent()));
    }

    /// Every text is legible and whole, and every button large enough and, outside the lists, within reach.
    static void expectUsable() {
        for (const stage::Label* label : all<stage::Label>()) {
            if (!label->text().empty()) {
                EXPECT_GE(label->layout().fontSize, SmallestText) << label->text();
                // The last line sits lowest. If its pen is below 0, the text has run out of the
                // bottom of its label.
                EXPECT_GE(label->layout().lines.back().pen.y, 0) << label->text();
            }
        }
        for (const stage::Widget* widget : all<stage::Widget>()) {
            // Widgets without a name are left out, and so is the name field, to which the size
            // rule is not applied.
            if (widget->isTouchable() && !widget->name().empty() && widget->name() != "name_field") {
                const stage::Rect box = widget->toWorldTransform().bounds(widget->contentRect());
                // The slack of 0.01 absorbs rounding in the transform, so a button of exactly 26
                // passes.
                EXPECT_GE(std::min(box.size.width, box.size.height), SmallestTarget - 0.01f)
                    << widget->name();
                // A button in a list may be scrolled out of view, so `reach` is asked only outside
                // lists.
                EXPECT_TRUE(isInList(widget) || reach(*widget)) << widget->name();
            }
        }
    }
};

TEST_P(PanelLayouts, EveryPageIsUsableAndOnlyATapBesideItOrOnItsCrossClosesIt) {
    // Functions instead of finished popups, because every panel is made twice: one is closed by
    // its cross, the other by a tap beside it.
    const std::vector<std::function<Popup*()>> panels{
        [this] { return Settings::createPopup({.closed = note("closed")}, false); },
        [this] { return Settings::createPopup({.closed = note("closed")}, true); },
        [this] { return DailyGift::createPopup({}, note("closed")); },
        [this] { return DailyTask::createPopup({}, note("closed")); },
        [this] { return Shop::createPopup({.closed = note("closed")}, true); },
        [this] { return Tutorial::createPopup(note("closed")); },
    };
    for (const auto& make : panels) {
        calls.clear();
        open(make());
        expectUsable();
        for (const char* tab : {"btn_1", "btn_2"}) {
            // Panels without tabs have no such buttons and skip this step.
            if (find(tab) != nullptr) {
                tap(tab);
                expectUsable();
            }
        }
        const stage::Vec2 middle = scene().contentSize().center();
        // Neither a tap nor a drag inside the panel may close it, hence the empty `calls` before
        // the cross is used.
        tap(middle - stage::Vec2{8, 0});
        drag(middle, middle + stage::Vec2{0, 40});
        EXPECT_THAT(calls, IsEmpty());
        tap("btn_close");

        open(make());
        tap(stage::Vec2{5, 5});
        // One entry for each of the two ways of closing. A callback that ran twice would show up
        // as a third.
        EXPECT_THAT(calls, ElementsAre("closed", "closed"));
    }

    AppRateManager::getInstance()->show();
    advance(0.1f);
    expectUsable();
    // One star replaces the rating dialog with the feedback dialog, which is then checked in the
    // same way.
    tap("starDisable0");
    advance(0.1f);
    expectUsable();
}

INSTANTIATE_TEST_SUITE_P(, PanelLayouts,
                         Values(Device{"TabletEn", support::shape::Tablet, "en"},
                                Device{"TabletVi", support::shape::Tablet, "vi"},
                                Device{"ClassicEn", support::shape::Classic, "en"},
                                Device{"ClassicVi", support::shape::Classic, "vi"},
                                Device{"PhoneEn", support::shape::Phone, "en"},
                                Device{"PhoneVi", support::shape::Phone, "vi"}),
                         [](const auto& test) { return test.param.name; });

using BrokenLayouts = support::PanelFixture;

TEST_F(BrokenLayouts, ARowThatCannotBeReadIsReportedAndLeftOut) {
    begin();
    auto& reader = stage::LayoutReader::current();
    for (const char* row : {"Gift0", "Gift1", "Task", "shop_cards", "shop_coins", "shop_keys",
                            "PopupWaitting", "TutorialCardsRank", "TutorialRaiseRule"}) {
        // Every row layout now yields a `KVWidget` instead of its own class. The loaders have to
        // be swapped before the panels are created, or the rows would still load normally.
        reader.registerLoader(row, reader.loader("KVWidget"));
    }
    for (Popup* panel : std::initializer_list<Popup*>{
             DailyGift::createPopup({}, note("closed")), DailyTask::createPopup({}, note("closed")),
             Shop::createPopup({.closed = note("closed")}, false), Tutorial::createPopup(note("closed"))}) {
        opener->addChild(panel);
    }
    step();
    // The four panels lie on top of each other, so each tap closes the uppermost one and frees the
    // cross of the next.
    for (int left = 4; left > 0; --left) {
        tap("btn_close");
    }
    EXPECT_THAT(calls, SizeIs(4));
    EXPECT_THAT(takeReports(), Contains(HasSubstr("Gift_1.ccbi")));
}

} // namespace
} // namespace dizazavaz
