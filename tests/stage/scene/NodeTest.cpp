/*
 * Checks how scene nodes are placed, ordered, paused, removed and faded by building small graphs
 * on the fixture's scene and moving time only through step. Callbacks made with note append their
 * text to events, so comparing that list checks both what ran and in which order. The screen test
 * at the end needs no scene and works on plain sizes and points.
 */
#include "platform/stage/action/Actions.hpp"
#include "platform/stage/scene/Layer.hpp"
#include "tests/support/stage/GraphFixture.hpp"

namespace stage {
namespace {

using testing::ElementsAre;
using NodeTest = support::GraphFixture;

MATCHER_P2(IsAt, x, y, "") {
    // The casts let integer and float arguments share the braces without narrowing; the tolerance
    // absorbs rounding from rotation.
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).length() < 1e-3f;
}

struct Hooked : Node {
    std::function<void()> exiting;
    std::function<void()> destroyed;

    // The hook runs in the destructor body, while the members, and so the hook itself, are still
    // alive.
    ~Hooked() override {
        if (destroyed) {
            destroyed();
        }
    }

    // Calls the hook before the base class handles the exit, so it sees the node as it was on the
    // way out.
    void onExit() override {
        if (exiting) {
            exiting();
        }
        Node::onExit();
    }
};

TEST_F(NodeTest, TransformsGoThroughAnchorScaleAndClockwiseRotation) {
    Node* parent = addTo(scene);
    parent->setContentSize({20, 10});
    parent->setAnchor(anchor::Middle);
    parent->setPosition({100, 100});
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = addTo(parent);
    child->setNormalizedPosition({1, 0.5f});

    // The child sits at (20, 5), which is (10, 0) from the anchor; doubled and turned clockwise
    // that is (0, -20), hence (100, 80).
    EXPECT_THAT(child->worldPosition(), IsAt(100, 80));
    EXPECT_THAT(parent->fromWorld({100, 80}), IsAt(20, 5));

    // A zero scale has no inverse, yet the point must not count as a hit.
    parent->setScale(0);
    EXPECT_FALSE(parent->contentRect().contains(parent->fromWorld({100, 100})));
}

TEST_F(NodeTest, ALayerIsPlacedByItsCornerAndScalesAboutItsMiddle) {
    auto* layer = addTo<Layer>(scene);
    layer->setPosition({10, 0});
    layer->setScale(0.5f);
    // The middle, (240, 160), stays put, so the corner moves in to (120, 80) and the position adds
    // 10.
    EXPECT_THAT(layer->toWorld({0, 0}), IsAt(130, 80));
}

TEST_F(NodeTest, DrawingOrderIsByZOrderThenArrivalWithPartsNextToTheirNode) {
    scene->setName("self");
    addTo(scene, 1)->setName("first");
    addTo(scene, -1)->setName("under");
    addTo(scene, 0)->setName("raised");
    addTo(scene, 1)->setName("second");
    // Changing the order counts as a new arrival, so this node goes behind "second" in the list.
    scene->child("raised")->setZOrder(1);
    auto* part = make<Node>();
    part->setName("part");
    // The 9 ranks it among parts only: it is still drawn before children of order 1.
    scene->addProtectedChild(part, 9);

    scene->forEachInDrawOrder([&](const Node& node) { events.push_back(node.name()); });

    EXPECT_THAT(events, ElementsAre("under", "self", "part", "first", "second", "raised"));
    EXPECT_EQ(scene->child("part"), nullptr);
}

TEST_F(NodeTest, PausingHoldsOneNodeAndAChildAddedToItRuns) {
    Node* parent = addTo(scene);
    parent->runAction(act::call(note("action")));
    parent->scheduleOnce("key", 0, note("timer"));
    parent->pause();
    addTo(parent)->runAction(act::call(note("child")));

    step(1);
    EXPECT_THAT(events, ElementsAre("child"));
    parent->resume();
    step(0);
    EXPECT_THAT(events, ElementsAre("child", "action", "timer"));
}

TEST_F(NodeTest, DetachingKeepsTimersAndRemovingEndsThem) {
    const Ref<Node> detached = addTo(scene);
    const Ref<Node> removed = addTo(scene);
    detached->scheduleOnce("key", 1, note("detached"));
    // The timer is on a child, so removal has to end those of the whole subtree.
    addTo(removed)->scheduleOnce("key", 1, note("removed"));
    detached->detach();
    removed->removeFromParent();

    step(2);
    EXPECT_TRUE(events.empty());
    scene->addChild(detached);
    scene->addChild(removed);
    step(2);
    EXPECT_THAT(events, ElementsAre("detached"));
}

TEST_F(NodeTest, ANodeThatRemovesItselfLeavesOnceAndLivesUntilTheFrameEnds) {
    auto* node = addTo<Hooked>(scene);
    node->destroyed = note("destroyed");
    node->exiting = [&] {
        events.emplace_back(node->parent() == scene ? "left" : "orphaned");
        // Removes again from inside the exit; a second pass would log another entry.
        node->removeFromParent();
    };
    node->scheduleOnce("key", 1, [&] {
        node->removeFromParent();
        events.emplace_back("returned");
    });

    step(0);
    step(1);

    EXPECT_THAT(events, ElementsAre("left", "returned", "destroyed"));
}

TEST_F(NodeTest, AFadeFreezesTheOldSceneAndSwapsAtItsDarkest) {
    addTo<Hooked>(scene)->exiting = note("old left");
    scene->scheduleOnce("key", 0.1f, note("old ran"));
    const Ref<Scene> next = make<Scene>();
    scenes.show(next, 0.5f);
    // Even resumed by hand, the old scene must not reach its 0.1 second timer.
    scene->resume();

    step(0.125f);
    // A quarter of the fade is halfway to dark: 255 / 2, rounded up.
    EXPECT_EQ(scenes.fadeOpacity(), 128);
    EXPECT_FALSE(next->isRunning());
    step(0.125f);
    EXPECT_TRUE(next->isRunning() && scenes.isChanging());
    step(0.25f);
    EXPECT_FALSE(scenes.isChanging());
    EXPECT_THAT(events, ElementsAre("old left"));
}

TEST(ScreenTest, AResizedWindowKeepsTheShapeAndTheVisibleSize) {
    Screen screen({1280, 640});
    screen.setDesignResolution({480, 320}, FitPolicy::FixedHeight);
    screen.fitWindow({640, 1000});

    EXPECT_EQ(screen.visibleSize(), (Size{640, 320}));
    // The 2:1 shape fills the width of 640 at height 320, leaving (1000 - 320) / 2 = 340 above and
    // below.
    EXPECT_EQ(screen.viewport(), (Rect{{0, 340}, {640, 320}}));
    EXPECT_THAT(screen.pointAt({10, 340}), IsAt(10, 320));
}

} // namespace
} // namespace stage
