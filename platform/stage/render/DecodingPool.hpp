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
    /// Finishes every job asked for: a picture that outlives the engine, in a process-wide cache, keeps what
    /// its worker decoded for the next.
    ~DecodingPool();

    /// Whether the engine's thread waits for the job in this frame, or the job decodes ahead of it.
    enum class Wait { Later, Now };

    /// Runs `job` on a worker, after those asked for before, or before every one that waits for later. What
    /// it throws is kept in the future.
    template <class Job>
    auto submit(Job job, Wait wait = Wait::Later) -> std::future<decltype(job())> {
        using Result = decltype(job());
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> result = task->get_future();
        post([task = std::move(task)] { (*task)(); }, wait);
        return result;
    }

    int workers() const { return workers_; }

    /// Returns once every job asked for so far is done: for a caller whose outcome must not depend on how
    /// soon the workers finish, as the gallery's pictures.
    void awaitIdle();

private:
    void post(std::function<void()> job, Wait wait);
    void work();

    int workers_;
    std::mutex mutex_;
    std::condition_variable waiting_;
    std::deque<std::function<void()>> jobs_;
    std::size_t urgent_ = 0; ///< Of the jobs, those at the front that the engine's thread waits for.
    std::size_t idle_ = 0;
    std::size_t running_ = 0;
    std::condition_variable done_;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

} // namespace stage
