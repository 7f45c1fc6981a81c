/*
 * Holds a window of decoded music between a thread that decodes and one that listens. Blocks enter
 * at the back in refill, are copied from the front by copyQueued, and leave through drop, so the
 * same frames can be copied again until they are dropped. One mutex guards the queue and its
 * counters.
 */
#include "platform/stage/audio/MusicStream.hpp"

#include <algorithm>

namespace stage {
namespace {

constexpr sf_count_t FramesPerBlock = 32768;
// The limit is 196608 frames, and the queue may pass it by less than one block.
constexpr long FramesAhead = 6 * FramesPerBlock;

} // namespace

void MusicStream::refill() {
    for (;;) {
        {
            const std::scoped_lock lock(mutex_);
            if (ended_ || queuedFrames_ >= FramesAhead) {
                return;
            }
        }
        // Decoded without the lock, so that a reader does not wait for it.
        std::vector<std::int16_t> block = decodeNext();
        const std::scoped_lock lock(mutex_);
        ended_ = block.empty();
        if (!ended_) {
            decodedFrames_ += static_cast<long>(block.size()) / channels();
            queuedFrames_ += static_cast<long>(block.size()) / channels();
            queued_.push_back(std::move(block));
        }
    }
}

long MusicStream::copyQueued(std::vector<std::int16_t>& samples, long frames) const {
    const std::scoped_lock lock(mutex_);
    samples.clear();
    if (queuedFrames_ == 0) {
        return 0;
    }
    const auto channels = static_cast<std::size_t>(this->channels());
    std::size_t skipped = static_cast<std::size_t>(heardOfFirst_) * channels;
    const std::size_t wanted = static_cast<std::size_t>(std::min(frames, queuedFrames_)) * channels;
    for (auto block = queued_.begin(); block != queued_.end() && samples.size() < wanted; ++block) {
        const auto first = block->begin() + static_cast<std::ptrdiff_t>(skipped);
        const auto count = std::min(static_cast<std::size_t>(block->end() - first), wanted - samples.size());
        samples.insert(samples.end(), first, first + static_cast<std::ptrdiff_t>(count));
        skipped = 0;
    }
    return static_cast<long>(samples.size() / channels);
}

void MusicStream::drop(long frames) {
    const std::scoped_lock lock(mutex_);
    frames = std::min(frames, queuedFrames_);
    queuedFrames_ -= frames;
    heardOfFirst_ += frames;
    // With two stereo blocks of 32768 frames, dropping 40000 pops the first and leaves 7232 heard
    // of the second.
    while (!queued_.empty() && heardOfFirst_ * channels() >= static_cast<long>(queued_.front().size())) {
        heardOfFirst_ -= static_cast<long>(queued_.front().size()) / channels();
        queued_.pop_front();
    }
}

bool MusicStream::hasEnded(long framesLeft) const {
    const std::scoped_lock lock(mutex_);
    return ended_ && queuedFrames_ <= framesLeft;
}

long MusicStream::framesLeft() const {
    const std::scoped_lock lock(mutex_);
    // A rewind does not reset the decoded count, so a loop takes it past the file's length, hence
    // the floor at zero.
    return queuedFrames_ + (ended_ ? 0 : std::max(file_.frames() - decodedFrames_, 0L));
}

std::vector<std::int16_t> MusicStream::decodeNext() {
    std::vector<std::int16_t> block = file_.decode(FramesPerBlock);
    // A loop of 40000 frames comes as blocks of 32768 and 7232, then 32768 from the start.
    return block.empty() && loop_ && file_.rewind() ? file_.decode(FramesPerBlock) : block;
}

} // namespace stage
