#pragma once

#include "qo/core/IThreadImpl.hpp"

#include <atomic>
#include <thread>

namespace qo::core {

/// Reaches the library's thread through the engine's queue. Until `initialize`, no thread is the library's.
class ThreadImplNative final : public IThreadImpl {
public:
    void initialize() override { libraryThread_ = std::this_thread::get_id(); }
    bool isLibraryThread() const override { return libraryThread_ == std::this_thread::get_id(); }
    bool runOnLibraryThread(std::function<void()> function) override;

private:
    std::atomic<std::thread::id> libraryThread_;
};

} // namespace qo::core
