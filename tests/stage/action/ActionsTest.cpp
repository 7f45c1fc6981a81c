/*
 * Checks how actions change a node as time passes. A test starts actions, advances the frames with
 * step() and reads the node or the events noted by callbacks. The easing curves are tested as
 * plain functions.
 */
#include "platform/stage/action/Actions.hpp"

#include "tests/support/stage/GraphFixture.hpp"

namespace stage {
namespace {

using testing::ElementsAre;

struct ActionsTest : support::GraphFixture {
    Ref<Node> node = addTo(scene);
};

TEST_F(ActionsTest, MovesAndJumpsAddUp) {
    node->runAction(act::moveTo(1, {100, 0}));
    node->runAction(act::jump(1, 30));
    node->runAction(act::moveBy(0.5f, {0, 8}, ease::elasticOut(1.7f)));

    step(0.5f);
    // Halfway, the move gives 50, the jump is at its peak of 30, and the shorter move has ended at
    // 8.
    EXPECT_EQ(node->position(), (Vec2{50, 38}));
    step(0.7f);
    EXPECT_EQ(node->position(), (Vec2{100, 8}));
    EXPECT_FALSE(node->hasActions());
}

TEST_F(ActionsTest, LeftOverTimeGoesOnThroughSequencesAndRepeats) {
    const auto round = act::together({act::delay(0.25f), act::after(0.5f, note("round"))});
    node->runAction(act::forever(act::sequence({round, act::rotateBy(0.5f, 10)})));

    step(2.75f);

    // One pass lasts a second, half for the group and half for the turn. Callbacks fall at 0.5,
    // 1.5 and 2.5 s, and the last 0.25 s adds 5 to two full turns of 10.
    EXPECT_EQ(events.size(), 3u);
    EXPECT_FLOAT_EQ(node->rotation(), 25);
}

TEST_F(ActionsTest, ACallbackMayStopPauseOrRemoveWhatRunsIt) {
    const auto runInterrupted = [&](const std::string& name, std::function<void(Node&)> interrupt) {
        Node* runner = addTo(scene);
        // The lambda copies what it uses, since it runs after this helper has returned.
        runner->runAction(act::sequence({act::call([=] { interrupt(*runner); }), act::call(note(name))}), 7);
        return runner;
    };
    runInterrupted("stopped", [](Node& runner) { runner.stopActions(7); });
    runInterrupted("removed", &Node::removeFromParent);
    Node* paused = runInterrupted("paused", &Node::pause);

    step(1);
    EXPECT_TRUE(events.empty());
    // A paused sequence keeps its place and goes on with the second callback.
    paused->resume();
    step(1);
    EXPECT_THAT(events, ElementsAre("paused"));
}

TEST_F(ActionsTest, AnActionStartedByAnotherWaitsForTheNextFrame) {
    node->runAction(act::call([this] { node->runAction(act::call(note("second"))); }));
    step(1);
    EXPECT_TRUE(events.empty());
    // A frame without any time is enough to start it.
    step(0);
    EXPECT_THAT(events, ElementsAre("second"));
}

TEST_F(ActionsTest, ARedirectedActionChangesItsTargetOnTheRunnersTime) {
    Node* target = addTo(scene);
    target->pause();
    node->runAction(act::on(target, act::together({act::fadeOut(1), act::scaleTo(1, 3, ease::in(2))})));

    step(0.5f);

    EXPECT_EQ(target->opacity(), 128);
    // The eased progress is 0.5 squared, or 0.25, of the way from 1 to 3.
    EXPECT_EQ(target->scale(), (Vec2{1.5f, 1.5f}));
    EXPECT_EQ(node->opacity(), Opaque);
}

TEST(EasingTest, ElasticCurvesOvershootAndSettle) {
    // Here the swing is at its peak: 1 plus 2 to the power of -1.5.
    EXPECT_NEAR(ease::elasticOut(0.3f)(0.15f), 1.3536f, 1e-3);
    EXPECT_NEAR(ease::elasticOut(10)(0.5f), 0.9703f, 1e-3);
    EXPECT_NEAR(ease::elasticInOut(1.7f)(0.5f), 0.5f, 1e-6);
    EXPECT_NEAR(ease::elasticInOut(1.7f)(0.45f) + ease::elasticInOut(1.7f)(0.55f), 1, 1e-5);
}

} // namespace
} // namespace stage
