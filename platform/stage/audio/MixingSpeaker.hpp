#pragma once

#include "platform/stage/audio/MusicStream.hpp"
#include "platform/stage/audio/Speaker.hpp"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

namespace stage {

/// Left and right.
using StereoFrame = std::array<float, 2>;

/// Mixes every sound itself, at its pitch, pan and gain, into the frames that a device asks for. An effect is
/// decoded on a thread of its own when it is first played, which takes a few milliseconds, and then kept.
/// Decoded ahead, the game's effects would hold ten times the memory of their files, most of them long before
/// they are heard. The same thread keeps the music flowing. Not a public header.
class MixingSpeaker final : public Speaker {
public:
    /// For whoever calls `mix` with frames at that many a second.
    explicit MixingSpeaker(int rate);
    ~MixingSpeaker() override;

    /// On the system's default device, which asks for its frames as it plays them. Null when there is none.
    static std::unique_ptr<MixingSpeaker> openDevice();

    void start(SoundId id, const std::string& path, SoundKind kind, const Playback& playback) override;
    void setGain(SoundId id, float gain) override;
    void setPaused(SoundId id, bool paused) override;
    bool isOver(SoundId id) const override;
    void stop(SoundId id) override;

    /// Replaces the frames with what is heard in them, and moves every sound on by as much.
    void mix(std::span<StereoFrame> frames);

    /// Returns when all that was asked for so far is decoded, and the music queued ahead.
    void waitForDecoder();

private:
    struct Clip {
        std::string path;
        std::vector<std::int16_t> samples; ///< One channel.
        int rate = 0;
        bool decoded = false; ///< Decoded and without samples, it is no sound.
    };

    struct Voice {
        Playback playback;
        float heardGain = 0;                 ///< Of the last frame mixed: a change of gain glides from it.
        const Clip* clip = nullptr;          ///< An effect has this, and music the next.
        std::shared_ptr<MusicStream> stream; ///< Shared with the decoder while it refills.
        double position = 0;                 ///< In the sound's frames, from its start or its first queued.
        bool paused = false;
        bool over = false;
    };

    const Clip& request(const std::string& path);
    void decodeUntil(const std::stop_token& stop);
    void refillStreams();
    void mixEffect(Voice& voice, std::span<StereoFrame> frames) const;
    void mixStream(Voice& voice, std::span<StereoFrame> frames);
    double stepOf(const Voice& voice, int rate) const;

    int rate_;
    std::uint32_t device_ = 0; ///< None where the frames go to whoever calls `mix`.
    mutable std::mutex mutex_;
    std::condition_variable_any queueChanged_;
    std::map<std::string, Clip> clips_;
    std::deque<Clip*> undecoded_;
    std::map<SoundId, Voice> voices_;
    bool streamStarted_ = false;
    std::vector<std::int16_t> queuedSamples_; ///< What `mix` reads of a stream.
    std::mutex refilling_;                    ///< One thread at a time decodes the music.
    std::jthread decoder_;
};

} // namespace stage
