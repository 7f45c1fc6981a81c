/*
 * Checks who receives touches, keys and named events, and in what order. Listeners made with
 * note() add their name to events, so the list shows both who was reached and who was passed over.
 */
#include "platform/stage/input/EventBus.hpp"
#include "tests/support/stage/GraphFixture.hpp"

namespace stage {
namespace {

using testing::ElementsAre;

struct InputTest : support::GraphFixture {
    TouchListener* listenForTouches(Node* node, const std::string& name) {
        auto* listener = make<TouchListener>();
        // Claims every touch, and so gets its end or its cancellation as well.
        listener->began = [](const Touch&) { return true; };
        listener->ended = note(name);
        listener->cancelled = note(name + " cancelled");
        node->addListener(listener);
        return listener;
    }

    void tap() {
        input.touchBegan({});
        input.touchEnded({});
    }
};

TEST_F(InputTest, ATouchGoesFromTheTopDownUntilItIsSwallowed) {
    listenForTouches(scene, "scene");
    listenForTouches(addTo(scene, 2), "top")->swallows = false;
    listenForTouches(addTo(scene, 1), "middle");
    // On top of all the others, but a paused node is passed over. "top" then lets the touch
    // through, and "middle" keeps it from the scene.
    listenForTouches(addTo(scene, 3), "paused")->node()->pause();

    tap();

    EXPECT_THAT(events, ElementsAre("top", "middle"));
}

TEST_F(InputTest, AClaimantThatStopsListeningIsCancelledAndOneThatIsGoneIsLeftAlone) {
    Node* paused = listenForTouches(addTo(scene), "paused")->node();
    TouchListener* gone = listenForTouches(addTo(scene), "gone");
    gone->swallows = false;

    input.touchBegan({});
    // Both have claimed the touch by now. The paused one is told of the cancellation, the removed
    // one hears nothing more, and neither gets the end.
    paused->pause();
    gone->node()->removeFromParent();
    step(0);
    input.touchEnded({});

    EXPECT_THAT(events, ElementsAre("paused cancelled"));
}

TEST_F(InputTest, AKeyDoesNotReachAListenerThatItWokeOrOneBeneathAStop) {
    scene->addListener(make<KeyListener>(note("beneath")));
    addTo(scene)->addListener(make<KeyListener>(&KeyEvent::stopPropagation));
    Node* sleeper = addTo(scene);
    sleeper->addListener(make<KeyListener>(note("woken")));
    sleeper->pause();
    // Added last and reached first. The key then passes the sleeper it has just woken and ends at
    // the stop, so the first key is noted by nobody and the second by the sleeper alone.
    addTo(scene)->addListener(make<KeyListener>([&](KeyEvent&) { sleeper->resume(); }));

    input.keyReleased(KeyCode::Back);
    EXPECT_TRUE(events.empty());
    input.keyReleased(KeyCode::Back);
    EXPECT_THAT(events, ElementsAre("woken"));
}

TEST_F(InputTest, NothingIsDeliveredDuringAFade) {
    auto* next = make<Scene>();
    listenForTouches(next, "touch");
    next->addListener(make<KeyListener>(note("key")));
    scenes.show(next, 0.5f);
    // Halfway through the fade. What is pressed now is dropped and not kept for later: only the
    // tap after the fade is heard.
    step(0.25f);

    tap();
    input.keyReleased(KeyCode::Back);
    EXPECT_TRUE(events.empty());
    step(0.25f);
    tap();
    EXPECT_THAT(events, ElementsAre("touch"));
}

TEST_F(InputTest, NamedEventsGoByPriorityAndSkipWhoWasRemovedMeanwhile) {
    EventBus bus;
    bus.subscribe("event", 1, note("late"));
    const Ref<Listener> removed = bus.subscribe("event", 0, note("removed"));
    // The lowest number goes first, so this removes the listener at 0 before its turn in the same
    // round.
    bus.subscribe("event", -1, [&] { removed->remove(); });
    bus.subscribe("other", 0, note("other"));

    bus.publish("event");

    EXPECT_THAT(events, ElementsAre("late"));
}

} // namespace
} // namespace stage
