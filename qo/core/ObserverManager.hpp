#pragma once

#include "qo/core/IObserverManager.hpp"

#include <map>
#include <memory>

namespace qo::core {

/// Tells its observers in the order in which they were added. While it does, an observer may add others,
/// which miss that event; remove any, which are not called again; or destroy the manager, which ends the
/// dispatch.
template <class Observer>
class ObserverManager : public virtual IObserverManager<Observer> {
public:
    using typename IObserverManager<Observer>::Dispatcher;

    ObserverManager() = default;
    ObserverManager(const ObserverManager&) = delete;
    ObserverManager& operator=(const ObserverManager&) = delete;
    ~ObserverManager() override { observers_->clear(); }

    int addObserver(const Observer& observer) override {
        observers_->emplace(nextId_, std::make_shared<const Observer>(observer));
        return nextId_++;
    }

    bool removeObserver(int id) override { return !observers_->extract(id).empty(); }

    void dispatchEvent(const Dispatcher& dispatcher) override {
        const auto observers = observers_;
        for (const auto& [id, observer] : Observers(*observers)) {
            if (observers->contains(id)) {
                dispatcher(*observer);
            }
        }
    }

private:
    using Observers = std::map<int, std::shared_ptr<const Observer>>;

    int nextId_ = 0;
    std::shared_ptr<Observers> observers_ = std::make_shared<Observers>();
};

} // namespace qo::core
