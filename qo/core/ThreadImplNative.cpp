/*
 * Runs a job at once on the recorded library thread, and otherwise posts it to the engine's
 * scheduler.
 */
#include "qo/core/ThreadImplNative.hpp"

#include "platform/stage/base/Scheduler.hpp"

namespace qo::core {

bool ThreadImplNative::runOnLibraryThread(std::function<void()> function) {
    if (isLibraryThread()) {
        function();
        return true;
    }
    stage::Scheduler::post(std::move(function));
    return false;
}

} // namespace qo::core
