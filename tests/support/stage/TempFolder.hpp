#pragma once

#include <filesystem>
#include <string_view>

namespace support {

/// A new, empty folder that goes, with all that it holds, when this object does.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }

    /// Makes the folders on the way, and returns the file's full path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path path_;
};

} // namespace support
