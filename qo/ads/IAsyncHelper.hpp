#pragma once

#include "qo/core/Task.hpp"

#include <functional>

namespace qo::ads {

/// Turns a request that an event answers later into one result, which any number of callers can await.
template <class T>
class IAsyncHelper {
public:
    using Processor = std::function<void()>;
    using Finalizer = std::function<void(T result)>;

    virtual ~IAsyncHelper() = default;

    virtual bool isProcessing() const = 0;

    /// Makes the request by calling `processor`, and yields what `resolve` is given; `finalizer`, which may
    /// be empty, gets it first. While a request is running, joins that one and calls neither.
    virtual core::Task<T> process(Processor processor, Finalizer finalizer = {}) = 0;

    /// Resumes the waiters, in order of arrival and inside this call. The helper is idle by then, so they
    /// can start a new request. Does nothing when none is running.
    virtual void resolve(T result) = 0;
};

} // namespace qo::ads
