/*
 * Decodes a whole sound file into memory in one pass, reading floats in chunks, averaging the
 * channels where there are too many, and storing 16-bit samples.
 */
#include "platform/stage/audio/Samples.hpp"

#include "platform/stage/base/Log.hpp"

#include <algorithm>
#include <numeric>
#include <sndfile.hh>

namespace stage {
namespace {

constexpr sf_count_t FramesPerRead = 4096;

/// A lossy codec overshoots on loud passages, which must clip and not wrap around.
std::int16_t quantise(float sample) {
    // 1.5 becomes 32767 and -1.5 becomes -32767.
    return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
}

} // namespace

std::optional<Samples> Samples::decode(const std::string& path, int maxChannels) {
    SndfileHandle file(path);
    Samples samples{file.channels() > maxChannels ? 1 : file.channels(), file.samplerate(), {}};
    if (file.rawHandle() != nullptr) {
        // Divided only once the file is open, since otherwise the channel count may be zero. Six
        // channels with a limit of two give 6 / 1 = 6 values a sample.
        const int mixed = file.channels() / samples.channels;
        std::vector<float> block(static_cast<std::size_t>(FramesPerRead * file.channels()));
        for (sf_count_t frames = 0; (frames = file.readf(block.data(), FramesPerRead)) > 0;) {
            const auto end = block.begin() + frames * file.channels();
            for (auto first = block.begin(); first != end; first += mixed) {
                const float sum = std::accumulate(first, first + mixed, 0.0f);
                samples.interleaved.push_back(quantise(sum / static_cast<float>(mixed)));
            }
        }
    }
    // Covers a file that did not open as well as one without frames.
    if (samples.interleaved.empty()) {
        reportAsset(path, "not a sound");
        return std::nullopt;
    }
    return samples;
}

} // namespace stage
