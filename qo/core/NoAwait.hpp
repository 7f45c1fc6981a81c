#pragma once

#include "qo/core/Task.hpp"

#include <concepts>
#include <list>

namespace qo::core {

/// The result of a coroutine that starts at once and frees itself when it ends.
struct CompleteAsynchronously {
    class promise_type {
    public:
        promise_type();
        promise_type(const promise_type&) = delete;
        ~promise_type();

        CompleteAsynchronously get_return_object() const noexcept { return {}; }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        std::suspend_never final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept;

    private:
        std::list<std::coroutine_handle<>>::iterator entry_;
    };
};

/// Runs `task` up to its first suspension and lets it finish by itself. Its value is dropped; an exception is
/// logged and dropped.
template <class T>
CompleteAsynchronously noAwait(Task<T> task) {
    co_await task;
}

/// The same for the task that `function` returns. The function lives until that task has ended, which makes
/// this the one safe way to start a coroutine lambda that has captures.
template <std::invocable Function>
CompleteAsynchronously noAwait(Function function) {
    co_await function();
}

/// Destroys, newest first and without resuming them, the tasks of `noAwait` that are still waiting. Not to be
/// called from inside one.
void abandonUnawaitedTasks();

} // namespace qo::core
