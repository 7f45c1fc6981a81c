#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;

namespace stage {

/// The database behind the settings store. Every operation throws `Error` when it fails.
class SettingsFile {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// The fault lies in the file, not in the disk or in another program's lock, and so it will not pass:
    /// a table that is not ours, or one whose types, constraints or triggers refuse our rows, or a file of
    /// another program's tables.
    struct Damaged : Error {
        using Error::Error;
    };

    explicit SettingsFile(std::string path);

    const std::string& path() const { return path_; }

    /// Opens the file, making it if need be; throws `Damaged` when it holds tables but not ours.
    Entries read();

    /// Throws `Damaged` for a table that can be read but not written by key, as a view. Found once, rather
    /// than at every flush.
    void checkWritable();

    /// How long an operation waits for another program's lock: at first as long as a frame may wait for
    /// someone who is looking at the store with another program.
    void setPatience(std::chrono::milliseconds patience);

    /// One transaction.
    void write(const Entries& changes);

    /// Renames the file to a name that is still free, and returns that.
    std::string setAside();
    void remove();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void open();

    std::string path_;
    std::chrono::milliseconds patience_{100};
    std::unique_ptr<sqlite3, Closer> database_;
};

} // namespace stage
