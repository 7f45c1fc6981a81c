#pragma once

#include "platform/stage/audio/SoundFile.hpp"

#include <deque>
#include <mutex>

namespace stage {

/// Keeps a few seconds of a track decoded ahead of what is heard, since a whole one takes 10 MB a minute. One
/// thread at a time refills it, while another reads what is queued. Not a public header.
class MusicStream {
public:
    MusicStream(std::string path, bool loop) : file_(std::move(path), 2), loop_(loop) {}

    int channels() const { return file_.channels(); }
    int rate() const { return file_.rate(); }

    /// Decodes until a few seconds are queued or the track has ended.
    void refill();

    /// Copies up to `frames` of the queued frames, from the first not yet heard, into `samples`, and returns
    /// how many it copied.
    long copyQueued(std::vector<std::int16_t>& samples, long frames) const;

    /// Drops that many of the queued frames, which have been heard.
    void drop(long frames);

    /// Whether the whole track is queued, and no more than that many frames of it are left.
    bool hasEnded(long framesLeft) const;

    /// Of a track that does not loop, the frames not yet dropped. As the file says, where it is not queued.
    long framesLeft() const;

private:
    std::vector<std::int16_t> decodeNext();

    SoundFile file_; ///< Only the thread that refills decodes from this.
    bool loop_;

    mutable std::mutex mutex_;
    std::deque<std::vector<std::int16_t>> queued_;
    long queuedFrames_ = 0;
    long heardOfFirst_ = 0;  ///< Frames of the first of `queued_` that have been heard.
    long decodedFrames_ = 0; ///< Since the track's start.
    bool ended_ = false;
};

} // namespace stage
