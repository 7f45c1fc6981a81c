#include "platform/stage/storage/SettingsStore.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/base/ParseNumber.hpp"
#include "platform/stage/storage/SettingsFile.hpp"

#include <filesystem>
#include <limits>

namespace stage {
namespace {

std::string describe(const char* action, const SettingsFile& file, const SettingsFile::Error& error) {
    return format("cannot %s %s: %s", action, file.path().c_str(), error.what());
}

SettingsFile::Entries readOrStartAfresh(SettingsFile& file) {
    try {
        return file.read();
    } catch (const SettingsFile::Damaged& error) {
        const std::string aside = file.setAside();
        log(LogLevel::Error, StageTag, describe("read", file, error) + "; it is kept as " + aside);
        return file.read();
    }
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
        file.write(everything);
    }
}

} // namespace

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
      file_(std::make_unique<SettingsFile>(std::filesystem::absolute(dataFolder) / "settings.db")) {
    try {
        entries_ = readOrStartAfresh(*file_);
    } catch (const SettingsFile::Error& error) {
        throw DataFolderError(describe("open", *file_, error));
    }
}

SettingsStore::~SettingsStore() {
    flush();
}

bool SettingsStore::getBool(std::string_view key, bool fallback) const {
    const std::string text = getText(key);
    return text == "true" || (text != "false" && fallback);
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
    return parseNumber<int>(getText(key)).value_or(fallback);
}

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
    if (isNew || entry->second != value) {
        entry->second = value;
        unwritten_.insert_or_assign(entry->first, std::move(value));
    }
}

int SettingsStore::increment(std::string_view key, int fallback) {
    const int before = getInt(key, fallback);
    setInt(key, before < std::numeric_limits<int>::max() ? before + 1 : before);
    return before;
}

void SettingsStore::flush() {
    flushHeldBack_ = joins_ > 0;
    if (flushHeldBack_ || unwritten_.empty()) {
        return;
    }
    try {
        writeOrStartAfresh(*file_, unwritten_, entries_);
        unwritten_.clear();
    } catch (const SettingsFile::Error& error) {
        log(LogLevel::Error, StageTag, describe("write", *file_, error));
        // The file may be gone by the next attempt, and its successor must not hold half of the progress.
        unwritten_ = entries_;
    }
}

void SettingsStore::deleteFile() {
    try {
        file_->remove();
        entries_.clear();
        unwritten_.clear();
    } catch (const SettingsFile::Error& error) {
        log(LogLevel::Error, StageTag, describe("delete", *file_, error));
    }
}

} // namespace stage
