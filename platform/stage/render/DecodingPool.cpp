/*
 * Runs posted jobs on a bounded number of threads, started from `post` only when the idle ones are
 * too few. One mutex guards the queue and its counters, and each worker lets go of it while its
 * job runs. Destruction sets the stop flag, wakes the workers and joins them.
 */
#include "platform/stage/render/DecodingPool.hpp"

#include <SDL_thread.h>

namespace stage {

DecodingPool::DecodingPool(int workers) : workers_(std::max(workers, 1)) {}

DecodingPool::~DecodingPool() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    waiting_.notify_all();
    threads_.clear(); // Joins them.
}

void DecodingPool::post(std::function<void()> job, Wait wait) {
    {
        const std::scoped_lock lock(mutex_);
        if (wait == Wait::Now) {
            // Urgent jobs keep their order among themselves: with two in front of a later one, a
            // third goes in at index 2.
            jobs_.insert(jobs_.begin() + static_cast<std::ptrdiff_t>(urgent_++), std::move(job));
        } else {
            jobs_.push_back(std::move(job));
        }
        // A woken worker counts as idle until it holds the lock again, but its job is still queued
        // too, so the two balance.
        if (threads_.size() < static_cast<std::size_t>(workers_) && jobs_.size() > idle_) {
            threads_.emplace_back([this] { work(); });
        }
    }
    waiting_.notify_one();
}

void DecodingPool::awaitIdle() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return running_ == 0 && jobs_.empty(); });
}

void DecodingPool::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        ++idle_;
        waiting_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        --idle_;
        // Only stopping wakes a worker to an empty queue, so the jobs left are run before it ends.
        if (jobs_.empty()) {
            break;
        }
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        urgent_ -= urgent_ > 0 ? 1 : 0;
        ++running_;
        lock.unlock();
        job();
        lock.lock();
        if (--running_ == 0 && jobs_.empty()) {
            done_.notify_all();
        }
    }
    lock.unlock();
    SDL_TLSCleanup(); // The library's error text would outlive a thread that it did not start.
}

} // namespace stage
