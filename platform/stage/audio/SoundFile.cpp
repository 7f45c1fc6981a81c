/*
 * Reads a sound file piece by piece, each decode carrying on where the last one stopped. Samples
 * pass as floats through a small buffer, are averaged where the file has too many channels, and
 * end as 16-bit integers.
 */
#include "platform/stage/audio/SoundFile.hpp"

#include "platform/stage/base/Log.hpp"

#include <algorithm>
#include <numeric>
#include <vector>

namespace stage {
namespace {

constexpr sf_count_t FramesPerRead = 4096;

/// A lossy codec overshoots on loud passages, which must clip and not wrap around.
std::int16_t quantise(float sample) {
    return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
}

std::vector<std::int16_t> readSamples(SndfileHandle& file, int channels, sf_count_t wanted) {
    std::vector<std::int16_t> samples;
    const int mixed = file.channels() / channels;
    std::vector<float> block(static_cast<std::size_t>(FramesPerRead * file.channels()));
    // The cap keeps a read within the buffer and the total within the request: 10000 frames come
    // as 4096, 4096 and 1808, then a read of 0 ends the loop.
    for (sf_count_t frames = 0; (frames = file.readf(block.data(), std::min(wanted, FramesPerRead))) > 0;
         wanted -= frames) {
        const auto end = block.begin() + frames * file.channels();
        for (auto first = block.begin(); first != end; first += mixed) {
            samples.push_back(
                quantise(std::accumulate(first, first + mixed, 0.0f) / static_cast<float>(mixed)));
        }
    }
    return samples;
}

} // namespace

SoundFile::SoundFile(std::string path, int maxChannels)
    : path_(std::move(path)),
      file_(path_),
      channels_(file_.channels() > maxChannels ? 1 : file_.channels()) {}

std::vector<std::int16_t> SoundFile::decode(sf_count_t frames) {
    auto samples =
        file_.rawHandle() != nullptr ? readSamples(file_, channels_, frames) : std::vector<std::int16_t>();
    if (!samples.empty()) {
        // From here on an empty result means the end and goes unreported, and rewind may succeed.
        begun_ = true;
    } else if (!begun_) {
        reportAsset(path_, "not a sound");
    }
    return samples;
}

} // namespace stage
