/*
 * Hands jobs from one thread to another. A job for the main thread stays in a native container
 * while the Java side is asked to call back; the exported functions at the end then take it out
 * and run it. Immediate jobs leave in the order they came, and delayed ones are found by an id
 * that travels through Java. Jobs for the library's thread go to the current IThreadImpl instead,
 * which initialize replaces under its own lock.
 */
#include "qo/core/Thread.hpp"

#include "qo/core/Logger.hpp"
#include "qo/core/SpinLock.hpp"
#include "qo/core/ThreadImplNative.hpp"
#include "qo/core/jni/JniUtils.hpp"

#include <cstdint>
#include <deque>
#include <future>
#include <mutex>
#include <unordered_map>

namespace qo::core {
namespace {

using Job = std::function<void()>;

constexpr auto ThreadClass = "com/qo/ThreadKt";

class QueuedJobs {
public:
    void add(Job job) {
        const std::scoped_lock guard(lock_);
        jobs_.push_back(std::move(job));
    }

    /// Empty if there is none.
    Job takeOldest() {
        const std::scoped_lock guard(lock_);
        if (jobs_.empty()) {
            return nullptr;
        }
        // Moved out rather than run here, so the job runs after the lock is released and may
        // itself queue more.
        Job oldest = std::move(jobs_.front());
        jobs_.pop_front();
        return oldest;
    }

    // Returns the jobs instead of clearing them, so that they, and whatever they captured, are
    // destroyed in the caller without the lock held.
    auto takeAll() {
        const std::scoped_lock guard(lock_);
        return std::exchange(jobs_, {});
    }

private:
    SpinLock lock_;
    std::deque<Job> jobs_;
};

// Keeps jobs whose callbacks may come in any order, as their delays differ.
class DelayedJobs {
public:
    std::int32_t add(Job job) {
        const std::scoped_lock guard(lock_);
        // Counts up under the lock, so the first id is 1 and two threads never get the same one.
        jobs_.emplace(++lastId_, std::move(job));
        return lastId_;
    }

    /// Empty if the id is not pending.
    Job take(std::int32_t id) {
        const std::scoped_lock guard(lock_);
        // Finding and removing are one step under the lock, so a second callback with the same id
        // gets an empty job and does nothing.
        const auto entry = jobs_.extract(id);
        return entry ? std::move(entry.mapped()) : nullptr;
    }

    auto takeAll() {
        const std::scoped_lock guard(lock_);
        return std::exchange(jobs_, {});
    }

private:
    SpinLock lock_;
    std::unordered_map<std::int32_t, Job> jobs_;
    std::int32_t lastId_ = 0;
};

// The Java side's threads may still call in while the process exits.
[[clang::no_destroy]] QueuedJobs queuedJobs;
[[clang::no_destroy]] DelayedJobs delayedJobs;
SpinLock implLock;

/// An exception must not unwind into Java.
void runForJava(const Job& job) noexcept {
    try {
        // The job is empty if it was dropped between the request to Java and the callback.
        if (job) {
            job();
        }
    } catch (...) {
        logDropped(std::current_exception());
    }
}

bool qo_isMainThread() {
    return JniUtils::callStaticBooleanMethod(ThreadClass, "qo_isMainThread", "()Z");
}

bool qo_runOnMainThread() {
    return JniUtils::callStaticBooleanMethod(ThreadClass, "qo_runOnMainThread", "()Z");
}

void qo_runOnMainThreadDelayed(std::int32_t id, float seconds) {
    JniUtils::callStaticVoidMethod(ThreadClass, "qo_runOnMainThreadDelayed", "(IF)V", id, seconds);
}

} // namespace

// There from the start, since the Java side may send a message as soon as it has been initialized.
[[clang::no_destroy]] std::shared_ptr<IThreadImpl> Thread::impl_ = std::make_shared<ThreadImplNative>();

std::shared_ptr<IThreadImpl> Thread::impl() {
    const std::scoped_lock guard(implLock);
    // The copy keeps the implementation alive for the caller's whole call, even if initialize
    // replaces it meanwhile.
    return impl_;
}

void Thread::initialize() {
    std::shared_ptr<IThreadImpl> fresh = std::make_shared<ThreadImplNative>();
    const std::scoped_lock guard(implLock);
    // The guard was declared after `fresh`, so it unlocks first, and the old implementation is
    // released outside the lock.
    impl_.swap(fresh);
}

bool Thread::isLibraryThread() {
    return impl()->isLibraryThread();
}

bool Thread::runOnLibraryThread(Job function) {
    return impl()->runOnLibraryThread(std::move(function));
}

bool Thread::isMainThread() {
    return qo_isMainThread();
}

bool Thread::runOnMainThread(Job function) {
    if (isMainThread()) {
        function();
        return true;
    }
    // Queued before Java is asked, because the callback may run on the main thread before the
    // request returns here.
    queuedJobs.add(std::move(function));
    return qo_runOnMainThread();
}

void Thread::runOnMainThreadDelayed(Job function, float seconds) {
    // The job is stored before Java learns its id, so even a delay of zero finds it.
    qo_runOnMainThreadDelayed(delayedJobs.add(std::move(function)), seconds);
}

void Thread::dropMainThreadJobs() {
    queuedJobs.takeAll();
    delayedJobs.takeAll();
}

void runOnUiThreadAndWait(Job function) {
    // Only the job owns the task, so a job that is dropped breaks the promise and frees the caller.
    auto task = std::make_shared<std::packaged_task<void()>>(std::move(function));
    auto done = task->get_future();
    Thread::runOnMainThread([owned = std::move(task)] { (*owned)(); });
    // The packaged task keeps an exception from the function, so it is rethrown here and does not
    // reach runForJava. On the main thread the job has already run by now, and this does not
    // block.
    done.get();
}

extern "C" JNIEXPORT void JNICALL Java_com_qo_ThreadKt_qo_1runOnMainThreadCallback(JNIEnv*, jclass) {
    runForJava(queuedJobs.takeOldest());
}

extern "C" JNIEXPORT void JNICALL Java_com_qo_ThreadKt_qo_1runOnMainThreadDelayedCallback(JNIEnv*, jclass,
                                                                                          jint id) {
    runForJava(delayedJobs.take(id));
}

} // namespace qo::core
