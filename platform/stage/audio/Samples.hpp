#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stage {

/// A decoded sound.
struct Samples {
    int channels = 1;
    int rate = 0;
    std::vector<std::int16_t> interleaved;

    /// Mixes down to one channel where the file has more than `maxChannels`. A file that is no sound is
    /// reported. Any thread may call this.
    static std::optional<Samples> decode(const std::string& path, int maxChannels);
};

} // namespace stage
