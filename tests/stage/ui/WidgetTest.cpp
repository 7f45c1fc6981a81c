/*
 * Plays touches against small scenes of widgets and checks the clicks, the touch phases and the
 * pixels that result. Widgets made by the fixture's `add` append themselves to `clicked` when they
 * are clicked, and the tests empty that list between steps by exchanging it. Touch positions and
 * areas are in the same coordinates from the bottom left, so whether a touch hits can be worked
 * out from the numbers. The list tests share ten rows of 40 in a view of 100, which leaves 300 to
 * scroll.
 */
#include "platform/stage/input/Input.hpp"
#include "platform/stage/render/RectClip.hpp"
#include "platform/stage/ui/Button.hpp"
#include "platform/stage/ui/ListView.hpp"
#include "platform/stage/ui/Text.hpp"
#include "tests/support/stage/StageFixture.hpp"

namespace stage {
namespace {

using Phases = std::vector<TouchPhase>;
using enum TouchPhase;

class Widgets : public support::StageFixture {
protected:
    /// A touchable `T` that counts its clicks.
    template <class T = Widget>
    T& add(Node& parent, const Rect& area) {
        T* widget = make<T>();
        widget->setAnchor(anchor::BottomLeft);
        widget->setPosition(area.origin);
        widget->setContentSize(area.size);
        widget->setTouchable(true);
        widget->setClickCallback([this](Widget& sender) { clicked.push_back(&sender); });
        parent.addChild(widget);
        return *widget;
    }

    /// 100 points square at the origin, with ten rows of 40. Each is filled by a button inside a plain node.
    ListView& addList() {
        auto& list = add<ListView>(scene(), {{}, {100, 100}});
        for (int row = 0; row < 10; ++row) {
            auto* item = make<Widget>();
            item->setContentSize({100, 40});
            list.addItem(item);
            item->addChild(make<Node>());
            // The plain node between row and button makes touches find their way through a parent
            // that is no widget. The tag is the row's number, by which tests look the button up.
            add<Button>(*item->children().front(), {{}, {100, 40}}).setTag(row);
        }
        return list;
    }

    static SpriteFrame* plainFrame(Color color) {
        return make<SpriteFrame>(*make<Texture>(Image({40, 20}, color)));
    }

    Input& input = Input::current();
    std::vector<Widget*> clicked;
};

TEST_F(Widgets, APressEndsInAClickOnlyIfItIsLiftedOnAWidgetThatIsStillUsable) {
    // The widget covers 50 by 50 from the origin, so 20 and 30 are on it and 90 is off it. Sliding
    // off cancels only at the lift, which is why sliding back still clicks. If the widget itself
    // moves away under a resting finger, the press still counts.
    const struct {
        const char* name;
        std::function<void(Widget&)> meanwhile;
        Vec2 liftedAt;
        Phases phases;
    } cases[] = {
        {"plain", [](Widget&) {}, {20, 20}, {Began, Ended}},
        {"slid off", [&](Widget&) { input.touchMoved({90, 20}); }, {90, 20}, {Began, Moved, Cancelled}},
        {"slid back", [&](Widget&) { input.touchMoved({90, 20}); }, {30, 20}, {Began, Moved, Ended}},
        {"drifted away", [](Widget& it) { it.moveBy({100, 0}); }, {20, 20}, {Began, Ended}},
        {"disabled", [](Widget& it) { it.setEnabled(false); }, {20, 20}, {Began, Cancelled}},
        {"hidden", [](Widget& it) { it.setVisible(false); }, {20, 20}, {Began, Cancelled}},
        {"paused", [](Widget& it) { it.pause(); }, {20, 20}, {Began, Cancelled}},
    };
    for (const auto& [name, meanwhile, liftedAt, expected] : cases) {
        SCOPED_TRACE(name);
        Phases phases;
        Widget& widget = add(scene(), {{}, {50, 50}});
        widget.setTouchCallback([&](Widget&, TouchPhase phase) { phases.push_back(phase); });

        input.touchBegan({20, 20});
        EXPECT_TRUE(widget.isHighlighted());
        meanwhile(widget);
        input.touchEnded(liftedAt);

        EXPECT_EQ(phases, expected);
        EXPECT_EQ(std::exchange(clicked, {}).size(), expected.back() == Ended ? 1U : 0U);
        EXPECT_FALSE(widget.isHighlighted());
        // Takes the widget away so that the next round's touches meet a single one.
        widget.removeFromParent();
    }
}

TEST_F(Widgets, ATouchPassesThroughWhatIsHiddenDisabledOrClippedAway) {
    Widget& beneath = add(scene(), {{}, {200, 200}});
    auto* clip = make<RectClip>();
    scene().addChild(clip);
    auto& panel = add<Layout>(*clip, {{}, {50, 50}});
    Widget& top = add(panel, {{60, 60}, {50, 50}});
    const auto tapped = [&] {
        // This point lies on `top`, which covers 60 to 110, but outside the panel's own 50 by 50.
        // The panel is touchable too, and so stays out of the results.
        tap({80, 80});
        return std::exchange(clicked, {});
    };

    EXPECT_EQ(tapped(), std::vector{&beneath});
    clip->setClipping(false);
    // A child that sticks out of its parent can be touched as long as no ancestor clips it.
    EXPECT_EQ(tapped(), std::vector{&top});
    panel.setClipping(true);
    EXPECT_EQ(tapped(), std::vector{&beneath});
    panel.setClipping(false);
    panel.setVisible(false);
    EXPECT_EQ(tapped(), std::vector{&beneath});
    panel.setVisible(true);
    // Disabling the panel takes its children out of reach as well, though `top` itself stays
    // enabled.
    panel.setEnabled(false);
    EXPECT_EQ(tapped(), std::vector{&beneath});
    panel.setEnabled(true);
    // Brightness concerns the look alone, so `top` still clicks. As it no longer swallows the
    // touch, the widget beneath gets it second.
    top.setBright(false);
    top.setSwallowsTouches(false);
    EXPECT_EQ(tapped(), (std::vector{&top, &beneath}));
}

TEST_F(Widgets, ACallbackMayRemoveItsWidgetAndReplaceItselfInAnyPhase) {
    for (const TouchPhase fatal : {Began, Moved, Ended}) {
        ListView& list = addList();
        auto* row = list.children().front()->children().front()->child<Button>(0);
        row->setTouchCallback([&list, fatal](Widget& sender, TouchPhase phase) {
            if (phase == fatal) {
                // This replaces the callback while it runs, and the next line still reads its
                // captures. It works only if the widget keeps the running callback alive until it
                // returns.
                sender.setTouchCallback({});
                list.removeFromParent();
            }
        });
        // The first row spans 60 to 100 in height, so the touch lands on its button, and the later
        // move by one point is too small to scroll.
        input.touchBegan({50, 90});
        step();
        input.touchMoved({51, 90});
        step();
        input.touchEnded({51, 90});
        step();
        // Removal at the beginning or during a move ends the press without a click. At the end the
        // click still follows, although the touch callback has already removed the list.
        EXPECT_EQ(std::exchange(clicked, {}).size(), fatal == Ended ? 1U : 0U);
    }
}

TEST_F(Widgets, ATextIsAsLargeAsItsWordsUntilItIsGivenABoxWhichMayFollowTheParent) {
    Widget& panel = add(scene(), {{}, {200, 100}});
    auto& text = add<Text>(panel, {{}, {20, 20}});
    text.setText("A rather long title");
    EXPECT_GT(text.contentSize().width, 80);

    text.setFitsContent(false);
    EXPECT_EQ(text.label().contentSize(), (Size{20, 20}));

    // The fraction must be applied again when the panel changes: half of 100 and a quarter of 200
    // give 50 by 50, where the old panel would have given 100 by 25.
    text.setSizeFraction(Vec2{0.5f, 0.25f});
    panel.setContentSize({100, 200});
    EXPECT_EQ(text.label().contentSize(), (Size{50, 50}));
}

TEST_F(Widgets, AButtonShowsThePictureOfItsStateOrMakesDoWithTheNormalOne) {
    auto& button = add<Button>(scene(), {{100, 100}, {5, 5}});
    button.setPicture(Button::Look::Normal, plainFrame(color::Red));
    const Rect box = button.boundingBox();
    // The picture makes the button 40 wide, so this point is 6 past its edge. Grown by half when
    // pressed, the button reaches at least 10 past it and covers the point.
    const Vec2 justOutside{box.right() + box.size.width * 0.15f, box.center().y};
    button.setZoom(0.5f);
    EXPECT_EQ(box.size, button.image(Button::Look::Normal).frame()->size());
    EXPECT_EQ(colorAt(justOutside), color::Black);

    input.touchBegan(box.center());
    EXPECT_EQ(colorAt(justOutside), color::Red);
    // Until here the press showed the normal picture for want of its own. The new one must appear
    // during the same press.
    button.setPicture(Button::Look::Pressed, plainFrame(color::Green));
    EXPECT_EQ(colorAt(box.center()), color::Green);
    input.touchEnded(box.center());
    EXPECT_EQ(colorAt(box.center()), color::Red);

    button.setEnabled(false);
    const Color grey = colorAt(box.center());
    EXPECT_TRUE(grey.r > 0 && grey.r == grey.g && grey.g == grey.b);
    // Bringing back the brightness restores the colour while the button stays disabled.
    button.setBright(true);
    EXPECT_EQ(colorAt(box.center()), color::Red);
}

TEST_F(Widgets, ACloneOfASlicedButtonLooksAndClicksLikeIt) {
    auto& button = add<Button>(scene(), {{100, 100}, {90, 60}});
    button.setSliced(true);
    button.setPicture(Button::Look::Normal, plainFrame(color::Red));
    button.setText("Theo");
    button.title().setFontSize(20);
    const Image before = screenshot();

    Button* copy = button.clone();
    // The original has to go before the comparison, or it could hide a copy that draws nothing.
    button.removeFromParent();
    scene().addChild(copy);

    EXPECT_TRUE(std::ranges::equal(screenshot().pixels(), before.pixels()));
    // Near the top right corner of the 90 by 60 button and outside the 40 by 20 of its picture, so
    // the copy must have kept the size. The click also shows that the callback was copied and
    // names the copy as sender.
    tap({185, 155});
    EXPECT_EQ(clicked, std::vector<Widget*>{copy});
}

TEST_F(Widgets, ALayoutFadesItsBackgroundAndClipsItsChildren) {
    auto& layout = add<Layout>(scene(), {{}, {50, 50}});
    layout.setBackground(color::White);
    layout.setOpacity(150);
    layout.setCascadesOpacity(false);
    layout.setClipping(true);
    add<Layout>(layout, {{40, 0}, {50, 50}}).setBackground(color::Red);

    // White at an opacity of 150 over black gives 150. The child does not inherit the opacity and
    // stays pure red, up to the layout's edge at 50.
    EXPECT_EQ(colorAt({20, 20}), (Color{150, 150, 150}));
    EXPECT_EQ(colorAt({45, 20}), color::Red);
    EXPECT_EQ(colorAt({55, 20}), color::Black);
}

TEST_F(Widgets, ADragScrollsAListOnceAndClicksNoRowButASmallSlipStillClicks) {
    for (const bool rowSwallows : {true, false}) {
        ListView& list = addList();
        // The list got a click callback from `add` too, and would be counted beside its row when
        // the row lets touches through.
        list.setClickCallback({});
        list.children()[1]->children().front()->child<Button>(1)->setSwallowsTouches(rowSwallows);

        input.touchBegan({50, 40});
        input.touchMoved({50, 43});
        input.touchEnded({50, 43});
        EXPECT_EQ(std::exchange(clicked, {}).size(), 1U);
        EXPECT_EQ(list.offset(), 0);

        input.touchBegan({50, 40});
        input.touchMoved({50, 70});
        input.touchEnded({50, 70});
        EXPECT_TRUE(clicked.empty());
        // If the row does not swallow the touch, the list can hear of the drag in two ways. It
        // must still move by 30 and not by 60.
        EXPECT_EQ(list.offset(), 30);
        list.removeFromParent();
    }
}

TEST_F(Widgets, AFlickedListRunsOnAndTheTouchThatStopsItClicksNothing) {
    const ListView& list = addList();
    input.touchBegan({50, 10});
    for (float y = 20; y <= 60; y += 10) {
        input.touchMoved({50, y});
        step();
    }
    input.touchEnded({50, 60});
    advance(0.2f);
    // The finger itself moved the list by 50 at most, so the rest is coasting.
    EXPECT_GT(list.offset(), 100);

    tap({50, 50});
    const float stoppedAt = list.offset();
    advance(1);
    EXPECT_EQ(list.offset(), stoppedAt);
    EXPECT_TRUE(clicked.empty());
}

TEST_F(Widgets, AListJumpsAsNearToAnItemAsItsEndsAllow) {
    ListView& list = addList();
    list.jumpToItem(4, 0.25f);
    // The middle of item 4 is 180 below the top of the content. To stand 25 above the bottom of
    // the view it needs an offset of 180 - 100 + 25 = 105.
    EXPECT_EQ(list.children()[4]->worldPosition(), (Vec2{50, 25}));
    list.jumpToItem(0, 0.25f);
    // The same sum gives -55 for item 0, which is held at the start, and 370 for item 9 below,
    // which is held at 300.
    EXPECT_EQ(list.offset(), 0);
    list.jumpToItem(9, 0.9f);
    EXPECT_EQ(list.offset(), 300);
}

} // namespace
} // namespace stage
