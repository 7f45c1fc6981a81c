#pragma once

#include "platform/stage/base/Current.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

/// Finds and reads the assets, in the order that docs/asset-formats.md gives. A full path names itself.
class FileSystem : public Current<FileSystem> {
public:
    explicit FileSystem(const std::string& assetRoot);

    /// Both append: what was added earlier wins. A search path may also be a full path.
    void addSearchPath(std::string path);
    void addResolutionFolder(std::string folder);

    /// The full path of the file, or an empty text when there is none. Nothing is reported.
    std::string resolve(std::string_view name) const;

    /// The bytes of the file. One that is missing or unreadable is reported as a bad asset.
    std::optional<std::string> read(std::string_view name) const;

    /// Like `read`, with an empty text for a failure.
    std::string readText(std::string_view name) const { return read(name).value_or(""); }

    /// The full path of `sibling` in the folder where `name` is found.
    std::string beside(std::string_view name, std::string_view sibling) const;

private:
    std::string search(std::string_view name) const;

    std::string root_;
    std::vector<std::string> searchPaths_{""};
    std::vector<std::string> resolutionFolders_{""};

    /// A search costs dozens of system calls. Misses are rare, and not remembered.
    mutable std::map<std::string, std::string, std::less<>> found_;
};

} // namespace stage
