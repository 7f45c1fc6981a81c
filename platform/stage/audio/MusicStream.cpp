#include "platform/stage/audio/MusicStream.hpp"

namespace stage {
namespace {

constexpr sf_count_t FramesPerBuffer = 32768;
constexpr std::size_t BuffersAhead = 6;

} // namespace

MusicStream::~MusicStream() {
    for (const ALuint buffer : queued_) {
        alDeleteBuffers(1, &buffer);
    }
}

void MusicStream::refill(ALuint source) {
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = AL_NONE;
        alSourceUnqueueBuffers(source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
        queued_.pop_front();
    }
    while (!ended_ && queued_.size() < BuffersAhead) {
        const ALuint buffer = decodeNext();
        ended_ = buffer == AL_NONE;
        if (!ended_) {
            alSourceQueueBuffers(source, 1, &buffer);
            queued_.push_back(buffer);
        }
    }
}

ALuint MusicStream::decodeNext() {
    const ALuint buffer = file_.decode(FramesPerBuffer);
    return buffer == AL_NONE && loop_ && file_.rewind() ? file_.decode(FramesPerBuffer) : buffer;
}

} // namespace stage
