/*
 * Drives a scroll motion by hand, one frame at a time, with no scene around it. A motion is set up
 * at an offset in a range of 1000, grabbed, dragged in equal steps and let go, after which about
 * four seconds are played so that it can settle. The tests then compare where it rests and how far
 * it went on the way.
 */
#include "platform/stage/ui/ScrollMotion.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace stage {
namespace {

constexpr float Frame = 1.0f / 60;

ScrollMotion motionAt(float offset, bool bounces) {
    ScrollMotion motion;
    motion.setRange(1000);
    motion.setBounces(bounces);
    motion.jumpTo(offset);
    return motion;
}

void dragForFrames(ScrollMotion& motion, float step, int frames) {
    for (; frames > 0; --frames) {
        motion.drag(step);
        motion.advance(Frame);
    }
}

/// Returns the furthest offset on the way.
float release(ScrollMotion& motion, float frameLength = Frame) {
    motion.letGo();
    float furthest = motion.offset();
    for (float time = 0; time < 4; time += frameLength) {
        motion.advance(frameLength);
        furthest = std::max(furthest, motion.offset());
    }
    return furthest;
}

TEST(ScrollMotion, AFlickCoastsAsFarAtAnyFrameRateButAFingerThatRestedDoesNot) {
    ScrollMotion flicked = motionAt(0, true);
    flicked.grab();
    dragForFrames(flicked, 10, 10);
    ScrollMotion choppy = flicked;
    ScrollMotion rested = flicked;
    // Twenty frames without movement let the speed of the drag die away, so letting go adds
    // nothing to the 100 already dragged.
    dragForFrames(rested, 0, 20);

    release(flicked);
    release(choppy, 0.2f);
    release(rested);

    EXPECT_GT(flicked.offset(), 250);
    EXPECT_NEAR(choppy.offset(), flicked.offset(), 2);
    EXPECT_NEAR(rested.offset(), 100, 0.1);
}

TEST(ScrollMotion, OnlyABouncingListPassesItsEndsAndItComesBackExactly) {
    for (const bool bounces : {false, true}) {
        SCOPED_TRACE(bounces);
        ScrollMotion pulled = motionAt(0, bounces);
        pulled.grab();
        dragForFrames(pulled, -5, 10);
        // The finger pulls 50 past the start, and a bouncing list follows it for 20 of them.
        EXPECT_NEAR(pulled.offset(), bounces ? -20 : 0, 0.01);
        release(pulled);
        EXPECT_EQ(pulled.offset(), 0);

        ScrollMotion flung = motionAt(800, bounces);
        flung.grab();
        // The finger leaves at about 900, so what passes 1000 is the coasting and not the drag.
        dragForFrames(flung, 20, 5);
        EXPECT_EQ(release(flung) > 1000, bounces);
        EXPECT_EQ(flung.offset(), 1000);
    }
}

} // namespace
} // namespace stage
