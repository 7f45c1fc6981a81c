#pragma once

#include "qo/core/Outcome.hpp"

#include <coroutine>
#include <utility>

namespace qo::core {
namespace detail {

/// A promise may have `return_value` or `return_void`, never both.
template <class T>
struct Returning {
    void return_value(T value) { outcome.succeed(std::move(value)); }
    Outcome<T> outcome;
};

template <>
struct Returning<void> {
    void return_void() { outcome.succeed(); }
    Outcome<void> outcome;
};

} // namespace detail

/// The result of a coroutine. Nothing of the body runs until the task is awaited, once, or given to
/// `noAwait`; so a coroutine takes its arguments by value. The awaiter gets the value, or the exception that
/// escaped.
///
/// The task owns the frame. Destroying a suspended task destroys what it waits for, and resumes nothing.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type : detail::Returning<T> {
        struct HandBack : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) const noexcept {
                return finished.promise().continuation;
            }
        };

        Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        HandBack final_suspend() const noexcept { return {}; }
        void unhandled_exception() { this->outcome.fail(std::current_exception()); }

        std::coroutine_handle<> continuation;
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}

    Task& operator=(Task other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }

    ~Task() {
        if (frame_) {
            frame_.destroy();
        }
    }

    bool await_ready() const noexcept { return false; }

    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiter) const noexcept {
        frame_.promise().continuation = awaiter;
        return frame_;
    }

    T await_resume() const { return std::move(frame_.promise().outcome).take(); }

private:
    explicit Task(Handle frame) noexcept : frame_(frame) {}

    Handle frame_;
};

} // namespace qo::core
