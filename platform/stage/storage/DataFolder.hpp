#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace stage {

/// The game cannot keep the player's progress, so it must not start. The message is one line for the player.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The claim of one running game on the folder that it writes to. It ends with the process, however that
/// ends.
class DataFolder {
public:
    /// The application's folder under `$XDG_DATA_HOME`, or else under `~/.local/share`. Throws
    /// `DataFolderError` when the user has no home.
    static std::string defaultPath(std::string_view application);

    /// Makes the folder if need be. Throws `DataFolderError` when it is unwritable or already claimed.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

private:
    int descriptor_;
};

} // namespace stage
