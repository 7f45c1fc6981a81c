#pragma once

#include <cstdint>
#include <sndfile.hh>
#include <string>
#include <vector>

namespace stage {

/// Decodes a sound file into 16-bit samples, one frame after the other. Any thread may use one. Not a public
/// header.
class SoundFile {
public:
    /// Mixes down to one channel where the file has more than `maxChannels`.
    SoundFile(std::string path, int maxChannels);

    /// Up to that many of the next frames, their channels side by side, or none at the end. A file that ends
    /// before it has begun is no sound, and is reported.
    std::vector<std::int16_t> decode(sf_count_t frames = SF_COUNT_MAX);

    /// False if there is nothing to hear again.
    bool rewind() { return begun_ && file_.seek(0, SEEK_SET) == 0; }

    int channels() const { return channels_; }
    int rate() const { return file_.samplerate(); }
    /// As the file says, which may be off for a file cut short.
    long frames() const { return static_cast<long>(file_.frames()); }

private:
    std::string path_;
    SndfileHandle file_;
    int channels_;
    bool begun_ = false;
};

} // namespace stage
