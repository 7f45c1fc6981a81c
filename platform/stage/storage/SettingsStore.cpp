/*
 * Keeps settings in memory as texts and brings them to a database file in batches. Getters read
 * `entries_` alone; a setter changes it and notes the same change in `unwritten_`, which a flush
 * writes and then empties. A failed flush leaves the progress in memory for the next one, and the
 * destructor, as a last resort, puts it in a second file. The constructor reads the main file,
 * lays the second file's entries over it and flushes, so that the second file can go once the main
 * one has its contents.
 */
#include "platform/stage/storage/SettingsStore.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/base/ParseNumber.hpp"
#include "platform/stage/storage/SettingsFile.hpp"

#include <filesystem>
#include <limits>
#include <utility>

namespace stage {
namespace {

std::string describe(const char* action, const SettingsFile& file, const SettingsFile::Error& error) {
    return format("cannot %s %s: %s", action, file.path().c_str(), error.what());
}

/// How long the last save waits for another program's lock.
constexpr std::chrono::seconds LastSavePatience{3};

/// A log that another database left beside the file hides what the file itself holds, which is the player's:
/// a copy of the file alone is read in its place.
SettingsFile::Entries readWithoutTheLog(SettingsFile& file, const std::string& aside) {
    std::error_code error;
    // `copy_file` does not overwrite, so this relies on the damaged file having left its path.
    // Without a log, or if the copy fails, the file is simply read anew.
    if (!std::filesystem::exists(aside + "-wal", error) ||
        !std::filesystem::copy_file(aside, file.path(), error)) {
        return file.read();
    }
    try {
        SettingsFile::Entries entries = file.read();
        file.checkWritable();
        return entries;
    } catch (const SettingsFile::Damaged&) {
        // The copy is no better, so it makes way for a new file.
        file.remove();
        return file.read();
    }
}

/// What could be read of a file that is not ours is kept: the fresh file is to be given `recovered`.
SettingsFile::Entries readOrStartAfresh(SettingsFile& file, SettingsFile::Entries& recovered) {
    // Declared outside the `try` to tell two failures apart: it is still empty if the read threw,
    // but holds what was read if only `checkWritable` did.
    SettingsFile::Entries entries;
    try {
        entries = file.read();
        file.checkWritable();
        return entries;
    } catch (const SettingsFile::Damaged& error) {
        const std::string aside = file.setAside();
        log(LogLevel::Error, StageTag, describe("read", file, error) + "; it is kept as " + aside);
        if (entries.empty()) {
            return readWithoutTheLog(file, aside);
        }
        // The entries already in hand count, not what this read returns. As `recovered` they
        // become the store's unwritten changes, which the constructor's flush puts in the new
        // file.
        file.read();
        recovered = entries;
        return entries;
    }
}

std::string keysOf(const SettingsFile::Entries& entries) {
    std::string keys;
    for (const auto& [key, value] : entries) {
        keys.append(keys.empty() ? "" : ", ").append(key);
    }
    return keys;
}

/// A file that refuses every write would lose each session's progress, so it goes the way of an unreadable
/// one.
void writeOrStartAfresh(SettingsFile& file, const SettingsFile::Entries& changes,
                        const SettingsFile::Entries& everything) {
    try {
        file.write(changes);
    } catch (const SettingsFile::Damaged& error) {
        const std::string aside = file.setAside();
        log(LogLevel::Error, StageTag, describe("write", file, error) + "; it is kept as " + aside);
        // The new file lacks the rows of earlier writes: with 50 keys and 2 of them changed, all
        // 50 go in here. A second failure is left to the caller.
        file.write(everything);
    }
}

} // namespace

// Counts itself in, so that scopes can nest. With two alive, a flush asked for inside only sets
// `flushHeldBack_`; the inner end takes `joins_` from 2 to 1 and does nothing, the outer one takes
// it to 0 and flushes.
SettingsStore::JoinedFlush::JoinedFlush() : store_(current()) {
    ++store_.joins_;
}

SettingsStore::JoinedFlush::~JoinedFlush() {
    if (--store_.joins_ == 0 && store_.flushHeldBack_) {
        store_.flush();
    }
}

SettingsStore::SettingsStore(const std::string& dataFolder)
    : folder_(dataFolder),
      file_(std::make_unique<SettingsFile>(std::filesystem::absolute(dataFolder) / "settings.db")),
      unsaved_(
          std::make_unique<SettingsFile>(std::filesystem::absolute(dataFolder) / "unsaved-settings.db")) {
    try {
        entries_ = readOrStartAfresh(*file_, unwritten_);
    } catch (const SettingsFile::Error& error) {
        throw DataFolderError(describe("open", *file_, error));
    }
    // Must follow the read of the main file, whose values it replaces, and precede the flush,
    // which writes them there.
    takeUpUnsaved();
    flush();
}

// Calls `write` rather than `flush`, which would catch the error and keep the progress only in
// memory that is about to go.
SettingsStore::~SettingsStore() {
    if (unwritten_.empty()) {
        return;
    }
    file_->setPatience(LastSavePatience);
    try {
        write();
    } catch (const SettingsFile::Error& error) {
        // Kept beside the store, which takes it up when it is opened next.
        std::string kept;
        try {
            unsaved_->write(unwritten_);
            kept = "; kept in " + unsaved_->path() + " until it can be: ";
        } catch (const SettingsFile::Error& unkept) {
            kept = format("; not saved (nor in %s: %s): ", unsaved_->path().c_str(), unkept.what());
        }
        log(LogLevel::Error, StageTag, describe("write", *file_, error) + kept + keysOf(unwritten_));
    }
}

// Entries go into `entries_` to be seen and into `unwritten_` to be carried to the main file. The
// flag is set only after a complete read, so a file that could not be read is not deleted by the
// next write.
void SettingsStore::takeUpUnsaved() {
    std::error_code error;
    if (!std::filesystem::exists(unsaved_->path(), error)) {
        return;
    }
    try {
        for (auto& [key, value] : unsaved_->read()) {
            entries_.insert_or_assign(key, value);
            unwritten_.insert_or_assign(key, std::move(value));
        }
        holdsUnsaved_ = true;
    } catch (const SettingsFile::Error& failure) {
        log(LogLevel::Error, StageTag, describe("read", *unsaved_, failure));
    }
}

// A missing key reads as an empty text, which is neither word and so gives the fallback.
bool SettingsStore::getBool(std::string_view key, bool fallback) const {
    const std::string text = getText(key);
    return text == "true" || (text != "false" && fallback);
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
    return parseNumber<int>(getText(key)).value_or(fallback);
}

// The fallback itself is not held to the range. For 1 to 5 with fallback 3, a stored 9 gives 3 and
// a stored 5 gives 5.
int SettingsStore::getIntWithin(std::string_view key, int lowest, int highest, int fallback) const {
    const int stored = getInt(key, fallback);
    return stored >= lowest && stored <= highest ? stored : fallback;
}

std::string SettingsStore::getText(std::string_view key, std::string_view fallback) const {
    const auto found = entries_.find(key);
    return found != entries_.end() ? found->second : std::string(fallback);
}

void SettingsStore::setBool(std::string_view key, bool value) {
    setText(key, value ? "true" : "false");
}

void SettingsStore::setInt(std::string_view key, int value) {
    setText(key, std::to_string(value));
}

void SettingsStore::setText(std::string_view key, std::string value) {
    const auto [entry, isNew] = entries_.try_emplace(std::string(key));
    // `isNew` matters for an empty value: the entry just made is empty too, and the comparison
    // alone would miss it. Setting what a key already holds leaves nothing to write.
    if (isNew || entry->second != value) {
        entry->second = value;
        unwritten_.insert_or_assign(entry->first, std::move(value));
    }
}

// A missing key with fallback 0 returns 0 and stores 1. At the largest integer the count stays,
// since adding one would overflow.
int SettingsStore::increment(std::string_view key, int fallback) {
    const int before = getInt(key, fallback);
    setInt(key, before < std::numeric_limits<int>::max() ? before + 1 : before);
    return before;
}

void SettingsStore::flush() {
    // This also clears the flag when the last `JoinedFlush` ends, as `joins_` is 0 by then.
    flushHeldBack_ = joins_ > 0;
    if (flushHeldBack_ || unwritten_.empty()) {
        return;
    }
    try {
        write();
    } catch (const SettingsFile::Error& error) {
        // Told once for as long as it lasts, which may be every flush for a while.
        if (!std::exchange(writingStopped_, true)) {
            log(LogLevel::Error, StageTag,
                describe("write", *file_, error) + "; the progress is kept until it can be written");
        }
        // The file may be gone by the next attempt, and its successor must not hold half of the progress.
        unwritten_ = entries_;
    }
}

void SettingsStore::write() {
    writeOrStartAfresh(*file_, unwritten_, entries_);
    // Reached only if nothing was thrown. The second file is likewise deleted only once its
    // entries are in the main one.
    unwritten_.clear();
    if (std::exchange(writingStopped_, false)) {
        log(LogLevel::Warn, StageTag, "writing " + file_->path() + " again");
    }
    if (std::exchange(holdsUnsaved_, false)) {
        removeUnsaved();
    }
}

// Keeps its error to itself: if it escaped through `write`, `flush` would take a finished write
// for a failed one.
void SettingsStore::removeUnsaved() {
    try {
        unsaved_->remove();
    } catch (const SettingsFile::Error& error) {
        log(LogLevel::Error, StageTag, describe("delete", *unsaved_, error));
    }
}

void SettingsStore::deleteFile() {
    try {
        // The file goes first, so that a failure here leaves the keys in memory as they were.
        file_->remove();
        entries_.clear();
        unwritten_.clear();
        if (std::exchange(holdsUnsaved_, false)) {
            removeUnsaved();
        }
    } catch (const SettingsFile::Error& error) {
        log(LogLevel::Error, StageTag, describe("delete", *file_, error));
    }
}

} // namespace stage
