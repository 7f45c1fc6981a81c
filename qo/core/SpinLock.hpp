#pragma once

#include <atomic>

namespace qo::core {

/// A lock that never sleeps, for guarding a few field updates. Works with `std::scoped_lock`.
class SpinLock {
public:
    void lock() noexcept {
        while (held_.test_and_set(std::memory_order_acquire)) {
            // Waiting by reading leaves the cache line with the holder.
            while (held_.test(std::memory_order_relaxed)) {
            }
        }
    }

    void unlock() noexcept { held_.clear(); }

private:
    std::atomic_flag held_;
};

} // namespace qo::core
