#pragma once

#include <SDL.h>

#include <mutex>

namespace stage {

/// SDL starts and stops its parts through state that it does not guard, and its hints are a list that each
/// part reads as it starts. Whoever sets hints or starts or stops a part holds this, on whatever thread. Not
/// a public header.
inline std::mutex& startingSdl() {
    static std::mutex starting;
    return starting;
}

/// For a thread that asks the library anything: its error text would outlive a thread that it did not start.
struct LibraryThread {
    LibraryThread() = default;
    LibraryThread(const LibraryThread&) = delete;
    LibraryThread& operator=(const LibraryThread&) = delete;
    ~LibraryThread() { SDL_TLSCleanup(); }
};

} // namespace stage
