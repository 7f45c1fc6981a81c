#pragma once

#include "tests/support/stage/TempFolder.hpp"

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// Looks every few milliseconds until `holds`. Throws after longer than even a busy machine takes.
void await(const std::string& what, const std::function<bool()>& holds);

/// A program that runs beside this one, and is killed with it or with this object.
class Process {
public:
    using Words = std::vector<std::string>;

    explicit Process(const Words& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void signal(int number) const;

    /// The exit status, or 128 plus the signal that killed it.
    int awaitExit();

    // What it has written so far.
    std::string output() const;
    std::string errors() const;

    /// Resident now, and the most that has been at once.
    double megabytes() const { return megabytesOf("VmRSS:"); }
    double peakMegabytes() const { return megabytesOf("VmHWM:"); }

    /// Of all its threads, in user and system time, so far.
    double cpuSeconds() const;

    /// The value of a variable of the environment that it was started with, or since its last `exec`.
    std::optional<std::string> environment(std::string_view name) const;

private:
    double megabytesOf(std::string_view field) const;

    TempFolder streams_;
    pid_t id_;
    std::optional<int> status_;
};

} // namespace support
