/*
 * Fires timers by engine time and runs functions that other threads have posted. A timer stays in
 * the list until it is cancelled or its last firing comes, and `advance` walks a copy of that
 * list, so callbacks may change the real one. Cancelling also sets the firings left to zero, which
 * is how the copy learns of it. The mailbox for posted functions belongs to the process, not to a
 * scheduler, and has its own mutex; the timers have no lock.
 */
#include "platform/stage/base/Scheduler.hpp"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace stage {
namespace {

/// Frame lengths are floats, so thirty sixtieths can fall a hair short of half a second.
constexpr double Tolerance = 1e-6;

struct Mailbox {
    std::mutex mutex;
    std::condition_variable posted;
    std::vector<std::function<void()>> functions;
};

/// Never destroyed, since other threads may post while the process exits.
Mailbox& mailbox() {
    static auto* const instance = new Mailbox;
    return *instance;
}

// Empties the queue under the lock but leaves running or destroying the functions to the caller,
// without the lock. A function may therefore post another, which waits for the next call.
std::vector<std::function<void()>> takePosted() {
    const std::scoped_lock lock(mailbox().mutex);
    return std::exchange(mailbox().functions, {});
}

} // namespace

struct Scheduler::Timer {
    Owner owner;
    std::string key;
    Callback callback;
    float interval;
    double untilDue;
    int firingsLeft;
    bool paused = false;

    bool runs() const { return firingsLeft != 0 && !paused; }
    bool is(Owner otherOwner, std::string_view otherKey) const {
        return owner == otherOwner && key == otherKey;
    }
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    takePosted();
    // Destroying a callback may schedule a new timer, so this repeats until none is left.
    while (!timers_.empty()) {
        cancelIf([](const Timer&) { return true; });
    }
}

void Scheduler::schedule(Owner owner, std::string key, Timing timing, Callback callback) {
    // This must come before the key is moved from. The new timer goes to the end of the list, even
    // when it replaces an older one.
    cancel(owner, key);
    timers_.push_back(std::make_shared<Timer>(
        Timer{owner, std::move(key), std::move(callback), timing.interval, timing.firstDelay, timing.count}));
}

bool Scheduler::isScheduled(Owner owner, std::string_view key) const {
    return std::ranges::any_of(timers_, [&](const auto& timer) { return timer->is(owner, key); });
}

void Scheduler::cancel(Owner owner, std::string_view key) {
    cancelIf([&](const Timer& timer) { return timer.is(owner, key); });
}

void Scheduler::cancelAll(Owner owner) {
    cancelIf([&](const Timer& timer) { return timer.owner == owner; });
}

template <class Predicate>
void Scheduler::cancelIf(Predicate matches) {
    // Destroying a callback can cancel further timers, so none is destroyed before the list is in order
    // again.
    std::vector<std::shared_ptr<Timer>> cancelled;
    for (auto& timer : timers_) {
        if (matches(*timer)) {
            // A walk in `advance` may still hold this timer in its copy, and skips it by this
            // zero.
            timer->firingsLeft = 0;
            cancelled.push_back(std::move(timer));
        }
    }
    // Moving the cancelled pointers out has left nulls behind, which go here; the others keep
    // their order.
    std::erase(timers_, nullptr);
}

void Scheduler::setPaused(Owner owner, bool paused) {
    for (const auto& timer : timers_) {
        if (timer->owner == owner) {
            timer->paused = paused;
        }
    }
}

void Scheduler::advance(float seconds) {
    // The copy keeps a timer and its callback alive even if the callback cancels it.
    for (const auto& timer : std::vector(timers_)) {
        if (timer->runs()) {
            advance(*timer, seconds);
        }
    }
}

void Scheduler::advance(Timer& timer, float seconds) {
    timer.untilDue -= seconds;
    // With an interval of 0.5 and a frame of 1.2 seconds, 0.5 until due becomes -0.7: the timer
    // fires, stands at -0.2, fires again and stops at 0.3.
    while (timer.runs() && timer.untilDue <= Tolerance) {
        if (timer.firingsLeft == 1) {
            // The last firing cancels before it calls, so the callback can schedule the same key
            // anew without losing it afterwards.
            cancel(timer.owner, timer.key);
        } else if (timer.firingsLeft != Timing::Forever) {
            --timer.firingsLeft;
        }
        // Without an interval the time until due would never rise again, so the timer fires once
        // and leaves the loop.
        if (timer.interval <= 0) {
            timer.callback(seconds);
            return;
        }
        timer.untilDue += timer.interval;
        timer.callback(timer.interval);
    }
}

void Scheduler::post(std::function<void()> function) {
    {
        const std::scoped_lock lock(mailbox().mutex);
        mailbox().functions.push_back(std::move(function));
    }
    mailbox().posted.notify_one();
}

bool Scheduler::awaitPosted(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mailbox().mutex);
    // The condition is tested before waiting too, so a function that is already queued returns at
    // once, and a spurious wake-up goes back to waiting.
    return mailbox().posted.wait_until(lock, deadline, [] { return !mailbox().functions.empty(); });
}

void Scheduler::runPosted() {
    for (const auto& function : takePosted()) {
        function();
    }
}

} // namespace stage
