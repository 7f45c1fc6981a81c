#pragma once

#include "platform/stage/audio/MusicStream.hpp"
#include "platform/stage/audio/SoundDevice.hpp"
#include "platform/stage/audio/Speaker.hpp"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

namespace stage {

/// How long the thread that keeps a sound device waits between its looks.
struct DevicePatience {
    std::chrono::milliseconds forLoss{500};    ///< For the open device to go.
    std::chrono::milliseconds forDevice{2000}; ///< For one to be there, where there was none.
};

/// Mixes every sound itself, at its pitch, pan and gain, into the frames that a device asks for. An effect is
/// decoded on a thread of its own when it is first played, which takes a few milliseconds, and then kept.
/// Decoded ahead, the game's effects would hold ten times the memory of their files, most of them long before
/// they are heard. The same thread keeps the music flowing. A sound that pauses, resumes or stops fades over
/// a few milliseconds, as a change of its gain glides: a wave cut off mid-swing is heard as a click.
///
/// Without a device, sounds go on unheard by the clock: an effect ends when it would have, and the music
/// holds where it is, since decoding it for nobody costs as much as hearing it. Not a public header.
class MixingSpeaker final : public Speaker {
public:
    /// For whoever calls `mix` with frames at that many a second.
    explicit MixingSpeaker(int rate);

    /// For the device, which it opens once asked to, on a thread of its own.
    explicit MixingSpeaker(std::unique_ptr<SoundDevice> device, DevicePatience patience = {});

    /// Returns at once, also while the device is still being opened: that thread ends on its own.
    ~MixingSpeaker() override;

    void openDevice() override;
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
    using Clock = std::chrono::steady_clock;

    struct Clip {
        std::string path;
        std::vector<std::int16_t> samples; ///< One channel.
        int rate = 0;
        bool decoded = false; ///< Decoded and without samples, it is no sound.
    };

    struct Voice {
        Playback playback;
        float heardGain = 0;                 ///< Of the last frame mixed: a change of gain glides from it.
        float fade = 1;                      ///< Of the last frame mixed: towards 0 while paused or stopped.
        const Clip* clip = nullptr;          ///< An effect has this, and music the next.
        std::shared_ptr<MusicStream> stream; ///< Shared with the decoder while it refills.
        double position = 0;                 ///< In the sound's frames, from its start or its first queued.
        double unheard = 0;                  ///< Of the music, in its frames, gone by without a device.
        bool begun = false;                  ///< Some of it has been mixed, heard or not.
        bool paused = false;
        bool stopped = false; ///< It goes once it has faded.
        bool over = false;
    };

    struct Link;

    const Clip& request(const std::string& path);
    void decodeUntil(const std::stop_token& stop);
    void refillStreams();
    static void keepDevice(const std::shared_ptr<Link>& link, DevicePatience patience,
                           const std::stop_token& stop);
    void attach(int rate);
    void detach();
    void passUnheard() const;
    void mixVoice(Voice& voice, std::span<StereoFrame> frames, float fadeStep);
    void mixEffect(Voice& voice, std::span<StereoFrame> frames, float fade) const;
    void mixStream(Voice& voice, std::span<StereoFrame> frames, float fade);
    double stepOf(const Voice& voice, int rate) const;

    int rate_;
    bool attached_; ///< Frames are asked for: else sounds go on by the clock.
    mutable Clock::time_point unheardSince_;
    mutable std::mutex mutex_;
    std::condition_variable_any queueChanged_;
    std::map<std::string, Clip> clips_;
    std::deque<Clip*> undecoded_;
    mutable std::map<SoundId, Voice> voices_; ///< The clock moves them on as they are looked at.
    bool streamStarted_ = false;
    std::vector<std::int16_t> queuedSamples_; ///< What `mix` reads of a stream.
    std::mutex refilling_;                    ///< One thread at a time decodes the music.
    std::shared_ptr<Link> link_;              ///< Shared with the device's thread, which may outlive this.
    DevicePatience patience_;
    std::jthread keeper_; ///< Opens the device, and opens it again when it is lost.
    std::jthread decoder_;
};

} // namespace stage
