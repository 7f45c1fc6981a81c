#include "Classes/Game/Common/Singleton.hpp"

#include <algorithm>
#include <vector>

namespace dizazavaz {
namespace {

std::vector<std::shared_ptr<void>>& singletons() {
    static auto* const instances = new std::vector<std::shared_ptr<void>>;
    return *instances;
}

} // namespace

void detail::keepSingleton(std::shared_ptr<void> instance) {
    singletons().push_back(std::move(instance));
}

void detail::releaseSingleton(const void* instance) {
    const auto found = std::ranges::find(singletons(), instance, &std::shared_ptr<void>::get);
    if (found != singletons().end()) {
        // Destroyed only once it is off the list, since its destructor may use other managers.
        const std::shared_ptr<void> released = std::move(*found);
        singletons().erase(found);
    }
}

void releaseSingletons() {
    while (!singletons().empty()) {
        detail::releaseSingleton(singletons().back().get());
    }
}

} // namespace dizazavaz
