/*
 * Records which slots are filled, in the order of provision, so that they can be emptied in
 * reverse.
 */
#include "qo/core/ServiceLocator.hpp"

#include <algorithm>

namespace qo::core::detail {

ServiceLocatorImpl& ServiceLocatorImpl::instance() {
    static ServiceLocatorImpl instance;
    return instance;
}

void ServiceLocatorImpl::add(const void* slot, IService& service, Release release) {
    provided_.push_back({slot, &service, release});
}

void ServiceLocatorImpl::remove(const void* slot) {
    const auto found = std::ranges::find(provided_, slot, &Provided::slot);
    if (found == provided_.end()) {
        return;
    }
    const Provided old = *found;
    // Erased before `destroy` runs, so a nested `remove` of this slot finds nothing. The slot
    // keeps the service alive until `release`.
    provided_.erase(found);
    old.service->destroy();
    old.release();
}

void ServiceLocatorImpl::removeAll() {
    while (!provided_.empty()) {
        remove(provided_.back().slot);
    }
}

} // namespace qo::core::detail
