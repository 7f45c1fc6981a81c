#pragma once

#include "platform/stage/base/Current.hpp"
#include "platform/stage/storage/DataFolder.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace stage {

class SettingsFile;

/// The player's progress and choices, as texts under keys. A change is seen at once, and reaches the disk
/// with the next flush: whole, together with all other changes, or not at all.
class SettingsStore : public Current<SettingsStore> {
public:
    /// Holds back flushes while it lives, so that what belongs together is written together. When the
    /// outermost one ends, there is one flush if any was asked for.
    class JoinedFlush {
    public:
        [[nodiscard]] JoinedFlush();
        JoinedFlush(const JoinedFlush&) = delete;
        JoinedFlush& operator=(const JoinedFlush&) = delete;
        ~JoinedFlush();

    private:
        SettingsStore& store_;
    };

    /// Opens `settings.db` in the folder, making both if need be. A store that cannot be read, or is not
    /// ours, is set aside under another name, and what could be read of it goes on in a fresh one. Throws
    /// `DataFolderError`.
    explicit SettingsStore(const std::string& dataFolder);

    /// Flushes, waiting a few seconds for another program's lock. What still cannot be written is kept in a
    /// file beside the store, which takes it up as it opens next, and is named in one line.
    ~SettingsStore();

    /// A key that is missing, or whose text is not of the type, gives the fallback.
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getText(std::string_view key, std::string_view fallback = {}) const;

    /// As `getInt`, but a number outside [lowest, highest] gives the fallback too.
    int getIntWithin(std::string_view key, int lowest, int highest, int fallback) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setText(std::string_view key, std::string value);

    /// Counts one more under the key, up to the largest integer, and returns the count before.
    int increment(std::string_view key, int fallback = 0);

    /// Writes the changes in one transaction. A failure is logged once until a flush succeeds again, which
    /// is logged too, and the next flush tries again; but a file that refuses the rows themselves is set
    /// aside as an unreadable one is, and a fresh one takes every key.
    void flush();

    /// Deletes the backing file and forgets every key, as on a fresh installation.
    void deleteFile();

private:
    using Entries = std::map<std::string, std::string, std::less<>>;

    /// Throws `SettingsFile::Error`.
    void write();

    void takeUpUnsaved();
    void removeUnsaved();

    DataFolder folder_;
    std::unique_ptr<SettingsFile> file_;
    std::unique_ptr<SettingsFile> unsaved_;
    Entries entries_;
    Entries unwritten_;
    int joins_ = 0;
    bool flushHeldBack_ = false;
    bool writingStopped_ = false;
    bool holdsUnsaved_ = false; ///< What the last session could not write lies beside the store.
};

} // namespace stage
