#pragma once

#include "platform/stage/audio/SoundFile.hpp"

#include <deque>

namespace stage {

/// Keeps a few seconds of a track queued on a source, since a whole one takes 10 MB a minute. The source must
/// be deleted first. Not a public header.
class MusicStream {
public:
    MusicStream(std::string path, bool loop) : file_(std::move(path), 2), loop_(loop) {}
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;
    ~MusicStream();

    /// Replaces what the source has played with what comes next.
    void refill(ALuint source);

    /// Whether all of the track had been played by the last refill.
    bool isOver() const { return ended_ && queued_.empty(); }
    bool isReady() const { return !queued_.empty(); }

private:
    ALuint decodeNext();

    SoundFile file_;
    bool loop_;
    bool ended_ = false;
    std::deque<ALuint> queued_;
};

} // namespace stage
