#pragma once

#include <AL/al.h>

#include <sndfile.hh>
#include <string>

namespace stage {

/// Decodes a sound file into OpenAL buffers. Any thread may use one. Not a public header.
class SoundFile {
public:
    /// Mixes down to one channel where the file has more than `maxChannels`.
    SoundFile(std::string path, int maxChannels);

    /// A new buffer with up to that many of the next frames, or `AL_NONE` at the end. A file that ends before
    /// it has begun is no sound, and is reported.
    ALuint decode(sf_count_t frames = SF_COUNT_MAX);

    /// False if there is nothing to hear again.
    bool rewind() { return begun_ && file_.seek(0, SEEK_SET) == 0; }

private:
    std::string path_;
    SndfileHandle file_;
    int channels_;
    bool begun_ = false;
};

} // namespace stage
