#pragma once

#include "platform/stage/base/Current.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

/// When a timer fires, in seconds of engine time.
struct Timing {
    static constexpr int Forever = -1;

    float firstDelay = 0;
    float interval = 0; ///< Zero: once a frame.
    int count = Forever;

    static constexpr Timing everyFrame() { return {}; }
    static constexpr Timing once(float delay) { return {delay, 0, 1}; }

    /// Fixed steps, as many in one frame as have fallen due.
    static constexpr Timing every(float interval) { return {interval, interval}; }
};

/// Timers, each known by its owner and a key, and the queue of functions from other threads.
///
/// Timers fire in the order in which they were scheduled, and never in the call to `advance` during which
/// they were scheduled. A callback may schedule, cancel or pause any timer, also its own.
class Scheduler : public Current<Scheduler> {
public:
    using Owner = const void*;

    /// Gets the timer's interval or, where it has none, the frame's length.
    using Callback = std::function<void(float seconds)>;

    Scheduler();
    ~Scheduler();

    /// Replaces the owner's timer of the same key, if there is one.
    void schedule(Owner owner, std::string key, Timing timing, Callback callback);
    bool isScheduled(Owner owner, std::string_view key) const;
    void cancel(Owner owner, std::string_view key);
    void cancelAll(Owner owner);

    /// Holds or lets go the timers that the owner has now.
    void setPaused(Owner owner, bool paused);

    void advance(float seconds);

    /// Queues `function` for the engine's thread, which runs it as its next frame begins. Any thread may call
    /// this at any time; what is still queued when a scheduler is destroyed is dropped.
    static void post(std::function<void()> function);

    /// Runs, in order, what had been posted before this call.
    void runPosted();

    /// Waits until something is posted, or until `deadline`. Returns whether anything waits to be run.
    static bool awaitPosted(std::chrono::steady_clock::time_point deadline);

private:
    struct Timer;

    template <class Predicate>
    void cancelIf(Predicate matches);
    void advance(Timer& timer, float seconds);

    std::vector<std::shared_ptr<Timer>> timers_;
};

} // namespace stage
