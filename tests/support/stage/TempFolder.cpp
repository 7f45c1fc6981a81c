/*
 * Keeps test files in a uniquely named folder under the system's temporary directory.
 */
#include "tests/support/stage/TempFolder.hpp"

#include <cstdlib>
#include <fstream>

namespace support {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "velmora-XXXXXX";
    // mkdtemp fills in the X's in place, so pattern then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path TempFolder::write(const fs::path& name, std::string_view content) const {
    fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Throws here if opening failed, and from the next line if writing does.
    stream.exceptions(std::ios::failbit | std::ios::badbit);
    stream << content << std::flush;
    return file;
}

} // namespace support
