#include "platform/stage/base/Object.hpp"

#include <vector>

namespace stage {
namespace {

/// Never destroyed, so that no object's destructor runs while the process exits.
std::vector<Ref<Object>>& pool() {
    static auto* const objects = new std::vector<Ref<Object>>;
    return *objects;
}

} // namespace

void keepForFrame(Object* object) {
    pool().emplace_back(object);
}

void releasePool() {
    // A destructor may pool further objects.
    while (!pool().empty()) {
        std::exchange(pool(), {});
    }
}

} // namespace stage
