/*
 * Exercises a list of callbacks that may be changed while it is being dispatched, and a handle
 * that undoes subscriptions when it is cleared or destroyed. Each observer adds its letter to a
 * shared string, so one comparison shows both who was called and in what order.
 */
#include "qo/core/ObserverHandle.hpp"
#include "qo/core/ObserverManager.hpp"

#include <gtest/gtest.h>

namespace qo::core {
namespace {

using Observer = std::function<void()>;

class Observers : public testing::Test {
protected:
    Observer note(char name) {
        return [this, name] { order += name; };
    }

    // Returns the letters of this dispatch along with any written since the last one, and empties
    // the string for the next.
    std::string dispatch() {
        manager->dispatchEvent([](const Observer& observer) { observer(); });
        return std::exchange(order, "");
    }

    // Held by pointer so that an observer can destroy the manager in the middle of a dispatch.
    std::unique_ptr<ObserverManager<Observer>> manager = std::make_unique<ObserverManager<Observer>>();
    std::string order;
};

TEST_F(Observers, IdsCountUpAndAreNeverUsedAgain) {
    EXPECT_EQ(manager->addObserver(note('a')), 0);
    EXPECT_EQ(manager->addObserver(note('b')), 1);
    EXPECT_TRUE(manager->removeObserver(1));
    EXPECT_FALSE(manager->removeObserver(1));
    EXPECT_EQ(manager->addObserver(note('c')), 2);
    EXPECT_EQ(dispatch(), "ac");
}

TEST_F(Observers, MayComeAndGoDuringADispatch) {
    // The first observer removes itself and then still reads its captured text, which is long
    // enough to be on the heap, so the manager must keep a running observer alive. Observer b is
    // removed before its turn and skipped, and d joins only with the next dispatch: "ac", then
    // "cd".
    manager->addObserver([this, text = std::string(100, 'a')] {
        manager->removeObserver(0);
        manager->removeObserver(1);
        manager->addObserver(note('d'));
        order += text.back();
    });
    manager->addObserver(note('b'));
    manager->addObserver(note('c'));

    EXPECT_EQ(dispatch(), "ac");
    EXPECT_EQ(dispatch(), "cd");
}

TEST_F(Observers, OneThatDestroysTheManagerEndsTheDispatch) {
    manager->addObserver([this] { manager.reset(); });
    manager->addObserver(note('b'));
    EXPECT_EQ(dispatch(), "");
}

TEST_F(Observers, AHandleUndoesItsSubscriptionsOnceAndNewestFirst) {
    {
        ObserverHandle handle;
        // Plain functions and subscriptions share one list. The first clear runs 2 before 1, the
        // second finds nothing, and the observers bound afterwards are called in the order they
        // were added, giving "21ab".
        handle.add(note('1'));
        handle.add(note('2'));
        handle.clear();
        handle.clear();
        handle.bind(*manager).addObserver(note('a')).addObserver(note('b'));
        EXPECT_EQ(dispatch(), "21ab");
    }
    EXPECT_EQ(dispatch(), "");
}

} // namespace
} // namespace qo::core
