/*
 * Keeps a list of the frames that `noAwait` has started. Each promise enters its own when
 * constructed and removes it when destroyed, whether the body has ended or `abandonUnawaitedTasks`
 * destroyed the frame.
 */
#include "qo/core/NoAwait.hpp"

#include "qo/core/Logger.hpp"
#include "qo/core/SpinLock.hpp"

#include <mutex>

namespace qo::core {
namespace {

/// A task ends on whichever thread resumed it last.
SpinLock unfinishedLock;
[[clang::no_destroy]] std::list<std::coroutine_handle<>> unfinished;

std::coroutine_handle<> newestUnfinished() {
    const std::scoped_lock lock(unfinishedLock);
    return unfinished.empty() ? nullptr : unfinished.back();
}

} // namespace

CompleteAsynchronously::promise_type::promise_type() {
    const std::scoped_lock lock(unfinishedLock);
    entry_ = unfinished.insert(unfinished.end(), std::coroutine_handle<promise_type>::from_promise(*this));
}

CompleteAsynchronously::promise_type::~promise_type() {
    const std::scoped_lock lock(unfinishedLock);
    unfinished.erase(entry_);
}

void CompleteAsynchronously::promise_type::unhandled_exception() const noexcept {
    logDropped(std::current_exception());
}

void abandonUnawaitedTasks() {
    while (const auto frame = newestUnfinished()) {
        // The promise's destructor erases the entry, which moves the loop on. It takes the lock
        // itself, so the lock must not be held here.
        frame.destroy();
    }
}

} // namespace qo::core
