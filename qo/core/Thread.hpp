#pragma once

#include <functional>
#include <memory>

namespace qo::core {

class IThreadImpl;

/// Moves work to the library's thread, which is the engine's, and to the main thread, which is the Java
/// side's UI thread. Any thread may call these.
class Thread {
public:
    Thread() = delete;

    /// Deliberately records no thread as the library's. So `runOnLibraryThread` always waits for the next
    /// frame, and no message from the Java side is handled inside the call that provoked it.
    static void initialize();
    static bool isLibraryThread();

    /// True if `function` has run, false if it was queued.
    static bool runOnLibraryThread(std::function<void()> function);

    static bool isMainThread();

    /// On the main thread, runs `function` now and returns true. Elsewhere, queues it and returns the Java
    /// side's answer. An exception from a queued function is logged and dropped.
    static bool runOnMainThread(std::function<void()> function);
    static void runOnMainThreadDelayed(std::function<void()> function, float seconds);

    /// Forgets what has not yet run on the main thread.
    static void dropMainThreadJobs();

private:
    static std::shared_ptr<IThreadImpl> impl();

    static std::shared_ptr<IThreadImpl> impl_;
};

/// Blocks until `function` has run on the UI thread, and passes on its exception. Never call it on a thread
/// that the UI thread waits for.
void runOnUiThreadAndWait(std::function<void()> function);

} // namespace qo::core
