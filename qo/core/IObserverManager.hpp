#pragma once

#include <functional>

namespace qo::core {

/// Something that can be observed. An `Observer` is a record of callbacks. Derive from this virtually.
template <class Observer>
class IObserverManager {
public:
    using Dispatcher = std::function<void(const Observer& observer)>;

    virtual ~IObserverManager() = default;

    /// Keeps a copy and returns its id. Ids count up from 0 and are never used again.
    virtual int addObserver(const Observer& observer) = 0;

    /// False if no observer has that id.
    virtual bool removeObserver(int id) = 0;

    virtual void dispatchEvent(const Dispatcher& dispatcher) = 0;
};

} // namespace qo::core
