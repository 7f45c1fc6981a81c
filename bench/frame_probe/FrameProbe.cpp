// Loaded before the game, into its process: writes to the standard error how long each frame that showed
// something took, from the end of its look at the events to the end of its last present, as "frame 12.3 ms".
// A frame that shows nothing new presents nothing, and is not counted. A program that never looks at the
// events one by one, as the empty window, has the time from one present to the next written.
// With VELMORA_PROBE_RESIDENT set, each frame's line is followed by what the process holds resident as it
// ends, as "resident 123456 anon 78901 file 2345 peak 234567 kB", to find which frame's work a megabyte came
// with; the peak is the most that it has held at any moment, within a frame too.

#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

// The engine's thread alone looks at the events and presents.
Clock::time_point started;
Clock::time_point presented;
bool shown = false;
bool polls = false;

template <class Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void noteResident() {
    static const bool wanted = std::getenv("VELMORA_PROBE_RESIDENT") != nullptr;
    if (!wanted) {
        return;
    }
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return;
    }
    long resident = 0;
    long anonymous = 0;
    long files = 0;
    long peak = 0;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        std::sscanf(line, "VmRSS: %ld", &resident);
        std::sscanf(line, "RssAnon: %ld", &anonymous);
        std::sscanf(line, "RssFile: %ld", &files);
        std::sscanf(line, "VmHWM: %ld", &peak);
    }
    std::fclose(status);
    std::fprintf(stderr, "resident %ld anon %ld file %ld peak %ld kB\n", resident, anonymous, files, peak);
}

void notePresent() {
    presented = Clock::now();
    shown = true;
}

using CopyPart = void (*)(void*, unsigned long, int, int, int, int);
CopyPart copyPart = nullptr;

void copyPartAndNote(void* display, unsigned long window, int x, int y, int width, int height) {
    copyPart(display, window, x, y, width, height);
    notePresent();
}

} // namespace

extern "C" int SDL_PollEvent(SDL_Event* event) {
    static const auto poll = real<int (*)(SDL_Event*)>("SDL_PollEvent");
    const int polled = poll(event);
    polls = true;
    if (polled == 0) { // The last frame is over, and the next one's work starts.
        if (shown) {
            const std::chrono::duration<double, std::milli> took = presented - started;
            std::fprintf(stderr, "frame %.1f ms\n", took.count());
            noteResident();
            shown = false;
        }
        started = Clock::now();
    }
    return polled;
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = real<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
    swap(window);
    if (!polls && shown) {
        const std::chrono::duration<double, std::milli> took = Clock::now() - presented;
        std::fprintf(stderr, "frame %.1f ms\n", took.count());
    }
    notePresent();
}

// The window may be given only the parts of a frame that changed.
extern "C" void* SDL_GL_GetProcAddress(const char* name) {
    static const auto find = real<void* (*)(const char*)>("SDL_GL_GetProcAddress");
    void* found = find(name);
    if (found != nullptr && std::strcmp(name, "glXCopySubBufferMESA") == 0) {
        copyPart = reinterpret_cast<CopyPart>(found);
        return reinterpret_cast<void*>(&copyPartAndNote);
    }
    return found;
}
