#pragma once

#include <mutex>

namespace stage {

/// SDL starts and stops its parts through state that it does not guard, and its hints are a list that each
/// part reads as it starts. Whoever sets hints or starts or stops a part holds this, on whatever thread.
inline std::mutex& startingSdl() {
    static std::mutex starting;
    return starting;
}

} // namespace stage
