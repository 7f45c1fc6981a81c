#pragma once

#include "qo/core/IObserverManager.hpp"
#include "qo/core/ScopeGuard.hpp"

#include <vector>

namespace qo::core {

template <class Observer>
class ObserverBinder;

/// Ends subscriptions when it is cleared or destroyed:
///
///     handle_.bind(*ad_).addObserver({.onClicked = ...});
///
/// What it observes must still be alive then, so declare the handle after the member that owns that.
class ObserverHandle {
public:
    ObserverHandle() = default;
    ObserverHandle(const ObserverHandle&) = delete;
    ObserverHandle& operator=(const ObserverHandle&) = delete;
    ~ObserverHandle() { clear(); }

    template <class Observer>
    ObserverBinder<Observer> bind(IObserverManager<Observer>& manager) {
        return {*this, manager};
    }

    void add(std::function<void()> unregister) { guards_.emplace_back(std::move(unregister)); }

    /// Runs and drops the recorded functions, newest first.
    void clear() {
        for (auto guards = std::exchange(guards_, {}); !guards.empty();) {
            guards.pop_back();
        }
    }

private:
    std::vector<ScopeGuard> guards_;
};

/// Adds observers to one manager and leaves their removal to one handle.
template <class Observer>
class ObserverBinder {
public:
    ObserverBinder(ObserverHandle& handle, IObserverManager<Observer>& manager)
        : handle_(handle), manager_(manager) {}

    ObserverBinder& addObserver(const Observer& observer) {
        handle_.add(
            [&manager = manager_, id = manager_.addObserver(observer)] { manager.removeObserver(id); });
        return *this;
    }

private:
    ObserverHandle& handle_;
    IObserverManager<Observer>& manager_;
};

} // namespace qo::core
