/*
 * Starts a program with its output and errors sent to files in a temporary folder, and answers
 * questions about it from those files and from Linux's `/proc`. The constructor forks, `awaitExit`
 * polls until the child is reaped and keeps the status, and the destructor kills and reaps a child
 * that is still running. An empty `status_` therefore means that the id still belongs to this
 * child.
 */
#include "tests/support/desktop/Process.hpp"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr int NotFoundStatus = 127;
constexpr int KilledStatus = 128;

// A file that cannot be opened gives an empty string.
std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file).rdbuf();
    return content.str();
}

pid_t spawn(Process::Words command, const std::filesystem::path& output,
            const std::filesystem::path& errors) {
    // `execvp` wants writable, null-terminated words, hence the command by value. They are
    // gathered before the fork, so the child has no containers to build.
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    const pid_t id = fork();
    if (id < 0) {
        throw std::runtime_error("Cannot start " + command.front());
    }
    if (id == 0) {
        // Linux sends this signal when the thread that forked ends, and the setting survives the
        // `exec`.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The duplicates do not inherit the close-on-exec flag, so the program keeps the two
        // streams and not the descriptors they came from.
        dup2(open(output.c_str(), O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
        dup2(open(errors.c_str(), O_WRONLY | O_CLOEXEC), STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        // Unlike `exit`, this runs none of the parent's exit handlers and flushes no copied
        // buffers.
        _exit(NotFoundStatus);
    }
    return id;
}

} // namespace

void await(const std::string& what, const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + 5min;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("Waited in vain for " + what);
        }
        std::this_thread::sleep_for(5ms);
    }
}

// `streams_` is declared before `id_`, so the folder is there in time. Both files must exist
// before the fork, as the child opens them without creating them.
Process::Process(const Words& command)
    : id_(spawn(command, streams_.write("output", ""), streams_.write("errors", ""))) {}

Process::~Process() {
    if (!status_) {
        signal(SIGKILL);
        waitpid(id_, nullptr, 0);
    }
}

void Process::signal(int number) const {
    // Once reaped, the id may be given to another process, which must not get the signal.
    if (!status_) {
        kill(id_, number);
    }
}

int Process::awaitExit() {
    await("the program's end", [this] {
        // A known status skips `waitpid`, so this may be called repeatedly. A program killed by
        // signal 9 gives 137.
        if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : KilledStatus + WTERMSIG(status);
        }
        return status_.has_value();
    });
    return *status_;
}

std::string Process::output() const {
    return contentOf(streams_.path() / "output");
}

std::string Process::errors() const {
    return contentOf(streams_.path() / "errors");
}

double Process::cpuSeconds() const {
    const std::string stat = contentOf("/proc/" + std::to_string(id_) + "/stat");
    // The name in parentheses may hold spaces; the user and system times are the 12th and 13th fields after
    // it.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 11; ++i) {
        fields >> field;
    }
    double user = 0;
    double system = 0;
    fields >> user >> system;
    // The times are in clock ticks: at 100 a second, 250 ticks are 2.5 seconds.
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::optional<std::string> Process::environment(std::string_view name) const {
    std::istringstream variables(contentOf("/proc/" + std::to_string(id_) + "/environ"));
    // With the equals sign, a longer name that starts alike does not match.
    const std::string start = std::string(name) + '=';
    for (std::string variable; std::getline(variables, variable, '\0');) {
        if (variable.starts_with(start)) {
            return variable.substr(start.size());
        }
    }
    return std::nullopt;
}

double Process::megabytesOf(std::string_view field) const {
    const std::string status = contentOf("/proc/" + std::to_string(id_) + "/status");
    // The number is in kB and `stod` stops before the unit: 204800 kB gives 200.
    return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

} // namespace support
