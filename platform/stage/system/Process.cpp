/*
 * Starts programs and judges each by how it fares within a given patience: one that still runs, or
 * has ended with status 0, counts as a success. Both public functions pass through `spawn` and
 * `survives`; `outputOf` adds a pipe for what the child prints.
 */
#include "platform/stage/system/Process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <future>
#include <optional>
#include <thread>

namespace stage {
namespace {

/// The child gets a session of its own, so that Ctrl-C in the game's terminal spares it, and inherits none of
/// the game's files or signal settings.
std::optional<pid_t> spawn(Command command, std::optional<int> output) {
    // These pointers lead into `command`, which is this function's own copy and outlives the call
    // that uses them. The list must end in a null.
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    }
    if (output) {
        // The order matters: this replaces the `/dev/null` just opened as standard output, and
        // must come before the step that closes every descriptor above 2, the pipe's among them.
        posix_spawn_file_actions_adddup2(&files, *output, STDOUT_FILENO);
    }
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);

    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? std::optional(child) : std::nullopt;
}

bool endsWell(pid_t child) {
    int status = 0;
    // Status 0 means a normal exit with code 0; another code or a death by signal fails.
    return TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && status == 0;
}

/// The waiting is done by a thread that stays to collect the child, however long it runs.
bool survives(std::optional<pid_t> child, std::chrono::milliseconds patience) {
    if (!child) {
        return false;
    }
    std::packaged_task<bool(pid_t)> waiting(endsWell);
    std::future<bool> ending = waiting.get_future();
    std::thread(std::move(waiting), *child).detach();
    // A future from a packaged task does not block when it is destroyed, so a timeout returns at
    // once while the thread waits on.
    return ending.wait_for(patience) == std::future_status::timeout || ending.get();
}

} // namespace

bool launch(Command command, std::chrono::milliseconds patience) {
    return survives(spawn(std::move(command), std::nullopt), patience);
}

std::string outputOf(Command command, std::chrono::milliseconds patience) {
    std::array<int, 2> ends{};
    // The write end stays open here during the read, so an empty pipe would block for good; with
    // `O_NONBLOCK` the read fails instead and the result is empty.
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        return {};
    }
    const auto [readEnd, writeEnd] = ends;
    std::array<char, 4096> text{};
    const bool survived = survives(spawn(std::move(command), writeEnd), patience);
    // One read, so at most 4096 bytes are returned.
    const ssize_t length = survived ? read(readEnd, text.data(), text.size()) : 0;
    close(readEnd);
    close(writeEnd);
    return {text.data(), length > 0 ? static_cast<std::size_t>(length) : 0};
}

} // namespace stage
