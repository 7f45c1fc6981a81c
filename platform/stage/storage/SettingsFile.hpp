#pragma once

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
    /// a table that is not ours, or one whose types, constraints or triggers refuse our rows.
    struct Damaged : Error {
        using Error::Error;
    };

    explicit SettingsFile(std::string path);

    const std::string& path() const { return path_; }

    Entries read();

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
    std::unique_ptr<sqlite3, Closer> database_;
};

} // namespace stage
