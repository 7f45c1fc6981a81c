#pragma once

#include <functional>

namespace qo::core {

/// Knows the library's thread and how to reach it.
class IThreadImpl {
public:
    virtual ~IThreadImpl() = default;

    /// Records the calling thread as the library's.
    virtual void initialize() = 0;
    virtual bool isLibraryThread() const = 0;

    /// True if `function` has run, false if it was queued.
    virtual bool runOnLibraryThread(std::function<void()> function) = 0;
};

} // namespace qo::core
