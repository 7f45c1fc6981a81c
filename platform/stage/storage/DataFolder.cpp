/*
 * Finds the folder for the player's data and claims it with an exclusive lock on the folder
 * itself. The lock hangs on the open descriptor that `DataFolder` keeps, so no lock file is left
 * behind and the claim ends when the descriptor is closed.
 */
#include "platform/stage/storage/DataFolder.hpp"

#include "platform/stage/base/Log.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace stage {
namespace {

namespace fs = std::filesystem;

// An unset variable gives an empty path. That isn't absolute, so `defaultPath` passes over it just
// as it does over a relative one.
fs::path pathFromEnvironment(const char* variable) {
    const char* const value = std::getenv(variable);
    return value != nullptr ? value : "";
}

int openWritableFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (!error) {
        // Making files in a folder takes the right to write to it and the right to enter it.
        if (access(path.c_str(), W_OK | X_OK) == 0) {
            // Without O_CLOEXEC a program started by this process would inherit the descriptor,
            // and could hold the lock after the game has ended.
            if (const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                descriptor >= 0) {
                return descriptor;
            }
        }
        error.assign(errno, std::generic_category());
    }
    throw DataFolderError(
        format("cannot write to the data folder %s: %s", path.c_str(), error.message().c_str()));
}

} // namespace

std::string DataFolder::defaultPath(std::string_view application) {
    if (const fs::path data = pathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) {
        return data / application;
    }
    if (const fs::path home = pathFromEnvironment("HOME"); home.is_absolute()) {
        return home / ".local/share" / application;
    }
    throw DataFolderError("there is no data folder, since neither XDG_DATA_HOME nor HOME is set");
}

DataFolder::DataFolder(const std::string& path) : descriptor_(openWritableFolder(path)) {
    // Any other failure means a file system without locks, which is no reason to refuse to play.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor doesn't run when the constructor throws, so the descriptor has to be
        // closed here.
        close(descriptor_);
        throw DataFolderError("another copy of the game is already running on the data folder " + path);
    }
}

DataFolder::~DataFolder() {
    close(descriptor_);
}

} // namespace stage
