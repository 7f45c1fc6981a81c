/*
 * Turns asset names into full paths by trying each search path with each resolution folder, and
 * remembers what it finds. Reading goes through the same `resolve`, so both agree on which file a
 * name means.
 */
#include "platform/stage/storage/FileSystem.hpp"

#include "platform/stage/base/Log.hpp"

#include <filesystem>
#include <fstream>

namespace stage {

namespace fs = std::filesystem;

// Made a full path at once, so a later change of the working directory doesn't move the assets.
FileSystem::FileSystem(const std::string& assetRoot) : root_(fs::current_path() / assetRoot) {}

void FileSystem::addSearchPath(std::string path) {
    // `found_` may stay as it is: a new path is tried last, so it cannot displace a file found
    // earlier.
    searchPaths_.push_back(std::move(path));
}

void FileSystem::addResolutionFolder(std::string folder) {
    // The last entry stands for no folder at all, and stays last.
    resolutionFolders_.insert(resolutionFolders_.end() - 1, std::move(folder));
    // The new folder goes before the entry for no folder, so it may now win over a file that was
    // already found.
    found_.clear();
}

std::string FileSystem::resolve(std::string_view name) const {
    if (const auto known = found_.find(name); known != found_.end()) {
        return known->second;
    }
    std::string path = search(name);
    if (!path.empty()) {
        found_.emplace(name, path);
    }
    return path;
}

std::string FileSystem::search(std::string_view name) const {
    const fs::path file(name);
    std::error_code ignored;
    if (file.is_absolute()) {
        return fs::is_regular_file(file, ignored) ? file.string() : "";
    }
    for (const auto& searchPath : searchPaths_) {
        // With the search path "extra" and the resolution folder "hd", the name "ui/a.png" becomes
        // "extra/ui/hd/a.png" under the root. A full search path replaces the root, as `/` does
        // with an absolute right side. An earlier search path wins over a later one whatever the
        // resolution.
        const fs::path folder = fs::path(root_) / searchPath / file.parent_path();
        for (const auto& resolution : resolutionFolders_) {
            if (const fs::path path = folder / resolution / file.filename();
                fs::is_regular_file(path, ignored)) {
                return path;
            }
        }
    }
    return {};
}

std::optional<std::string> FileSystem::read(std::string_view name) const {
    const std::string path = resolve(name);
    if (path.empty()) {
        reportAsset(name, "not found");
        return std::nullopt;
    }
    // Opened at its end, so that the position is the size. If opening failed, the size is -1, the
    // buffer stays empty and the read below fails as well. An empty file reads successfully, as an
    // empty text.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) {
        reportAsset(name, "cannot be read");
        return std::nullopt;
    }
    return bytes;
}

std::string FileSystem::beside(std::string_view name, std::string_view sibling) const {
    // Where `name` isn't found, the path is empty and the result is just `sibling`.
    return fs::path(resolve(name)).replace_filename(sibling);
}

} // namespace stage
