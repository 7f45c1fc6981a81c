#pragma once

#include "qo/core/Logger.hpp"
#include "qo/core/Outcome.hpp"
#include "qo/core/SpinLock.hpp"

#include <coroutine>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace qo::core {
namespace detail {

template <class T>
struct ResolverOf {
    using Type = std::function<void(T)>;
};

template <>
struct ResolverOf<void> {
    using Type = std::function<void()>;
};

} // namespace detail

/// Makes an operation that ends in a callback awaitable:
///
///     const bool accepted = co_await LambdaAwaiter<bool>([&](auto resolve) { ask(resolve); });
///
/// The function is called once, by the first await. Every waiter gets a copy of the value, in order of
/// arrival and on the thread that calls the resolver; an exception from the function reaches them instead.
///
/// The resolver may be called inside the function, in which case the waiters have run on, and their locals
/// may be gone, when it returns. A second call does nothing, nor does a call after every waiter has been
/// destroyed.
template <class T = void>
class LambdaAwaiter {
    struct State;
    class Waiter;

public:
    using Resolver = typename detail::ResolverOf<T>::Type;
    using Function = std::function<void(Resolver)>;

    explicit LambdaAwaiter(Function function) : state_(std::make_shared<State>()) {
        state_->function = std::move(function);
    }

    LambdaAwaiter(const LambdaAwaiter&) = delete;
    LambdaAwaiter& operator=(const LambdaAwaiter&) = delete;

    Waiter operator co_await() const noexcept { return Waiter(state_); }

private:
    /// Shared, because a resumed waiter may destroy the awaiter under the function and the other waiters.
    std::shared_ptr<State> state_;
};

template <class T>
struct LambdaAwaiter<T>::State {
    Function function;
    SpinLock lock;
    bool started = false;
    detail::Outcome<T> outcome;
    std::vector<std::coroutine_handle<>> waiting;

    static void start(std::shared_ptr<State> self) {
        std::exception_ptr exception;
        try {
            self->function([weak = std::weak_ptr(self)](auto... value) {
                if (const auto state = weak.lock()) {
                    state->settle([&] { state->outcome.succeed(std::move(value)...); });
                }
            });
        } catch (...) {
            exception = std::current_exception();
        }
        if (exception && !self->settle([&] { self->outcome.fail(exception); })) {
            logDropped(exception);
        }
    }

    /// False if the outcome was known already.
    bool settle(const auto& storeOutcome) {
        std::unique_lock guard(lock);
        if (outcome.isKnown()) {
            return false;
        }
        storeOutcome();
        guard.unlock();

        // One at a time, since a waiter may destroy those behind it.
        while (const auto waiter = takeFirstWaiter()) {
            waiter.resume();
        }
        return true;
    }

    std::coroutine_handle<> takeFirstWaiter() {
        const std::scoped_lock guard(lock);
        if (waiting.empty()) {
            return nullptr;
        }
        const auto first = waiting.front();
        waiting.erase(waiting.begin());
        return first;
    }
};

/// One coroutine's place in the queue, which it gives up when it is destroyed.
template <class T>
class LambdaAwaiter<T>::Waiter {
public:
    explicit Waiter(std::shared_ptr<State> state) noexcept : state_(std::move(state)) {}
    Waiter(const Waiter&) = delete;

    ~Waiter() {
        const std::scoped_lock guard(state_->lock);
        std::erase(state_->waiting, coroutine_);
    }

    /// Decided in `await_suspend`, where no other thread can resolve between the test and joining the queue.
    bool await_ready() const noexcept { return false; }

    bool await_suspend(std::coroutine_handle<> coroutine) {
        auto state = state_;
        std::unique_lock guard(state->lock);
        if (state->outcome.isKnown()) {
            return false;
        }
        state->waiting.push_back(coroutine_ = coroutine);
        if (!std::exchange(state->started, true)) {
            guard.unlock();
            State::start(std::move(state));
        }
        return true;
    }

    T await_resume() const { return detail::Outcome<T>(state_->outcome).take(); }

private:
    std::shared_ptr<State> state_;
    std::coroutine_handle<> coroutine_;
};

} // namespace qo::core
