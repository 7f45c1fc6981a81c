/*
 * Lets several callers await one running request: the first starts it, later ones join it, and
 * `resolve` gives them all the same result. A result that comes while nobody waits is dropped.
 */
#pragma once

#include "qo/ads/IAsyncHelper.hpp"
#include "qo/core/LambdaAwaiter.hpp"

#include <memory>

namespace qo::ads {

template <class T>
class AsyncHelper final : public IAsyncHelper<T> {
public:
    using typename IAsyncHelper<T>::Processor;
    using typename IAsyncHelper<T>::Finalizer;

    bool isProcessing() const override { return !running_.expired(); }

    // A joining caller's own `processor` and `finalizer` are dropped unused.
    core::Task<T> process(Processor processor, Finalizer finalizer = {}) override {
        auto request = running_.lock();
        if (!request) {
            running_ = request = std::make_shared<Request>(std::move(processor), std::move(finalizer));
        }
        co_return co_await request->result;
    }

    void resolve(T result) override {
        if (const auto request = running_.lock()) {
            // The finalizer runs before the waiters resume, while `isProcessing` is still true.
            if (request->finalize) {
                request->finalize(result);
            }
            // Forgotten before the waiters resume, so that one who asks again starts a new request
            // instead of joining the finished one.
            running_.reset();
            request->resolve(std::move(result));
        }
    }

private:
    struct Request {
        Request(Processor processor, Finalizer finalizer)
            : finalize(std::move(finalizer)), result([this, start = std::move(processor)](auto resolver) {
                  resolve = std::move(resolver);
                  start();
              }) {}

        Finalizer finalize;
        typename core::LambdaAwaiter<T>::Resolver resolve;
        core::LambdaAwaiter<T> result;
    };

    /// Owned by its waiters, so that one whose processor threw, or that they abandoned, blocks nobody.
    std::weak_ptr<Request> running_;
};

} // namespace qo::ads
