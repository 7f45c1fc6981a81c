#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace stage {

/// The few workers that decode every picture, in the order they were asked for. They are started as the
/// first job comes, so a pool that is never used costs no thread.
class DecodingPool {
public:
    explicit DecodingPool(int workers);
    DecodingPool(const DecodingPool&) = delete;
    DecodingPool& operator=(const DecodingPool&) = delete;
    /// Finishes the job that each worker runs; those that wait are dropped, and their futures broken.
    ~DecodingPool();

    /// Runs `job` on a worker. What it throws is kept in the future.
    template <class Job>
    auto submit(Job job) -> std::future<decltype(job())> {
        using Result = decltype(job());
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> result = task->get_future();
        post([task = std::move(task)] { (*task)(); });
        return result;
    }

    int workers() const { return workers_; }

private:
    void post(std::function<void()> job);
    void work();

    int workers_;
    std::mutex mutex_;
    std::condition_variable waiting_;
    std::deque<std::function<void()>> jobs_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

} // namespace stage
