/*
 * Deletes a context object through its deleter only while the generation it was made in is
 * current; after abandonAll, older handles read as empty and skip the call.
 */
#include "platform/stage/render/GpuHandle.hpp"

#include <utility>

namespace stage {

GpuHandle::GpuHandle(unsigned name, Deleter deleter)
    : name_(name), generation_(currentGeneration_), deleter_(deleter) {}

GpuHandle::GpuHandle(GpuHandle&& other) noexcept
    : name_(std::exchange(other.name_, 0)), generation_(other.generation_), deleter_(other.deleter_) {}

// The swap leaves the old object in the parameter, whose destructor deletes it.
GpuHandle& GpuHandle::operator=(GpuHandle other) noexcept {
    std::swap(name_, other.name_);
    std::swap(generation_, other.generation_);
    std::swap(deleter_, other.deleter_);
    return *this;
}

GpuHandle::~GpuHandle() {
    if (*this) {
        deleter_(name_);
    }
}

} // namespace stage
