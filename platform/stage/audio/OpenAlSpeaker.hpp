#pragma once

#include "platform/stage/audio/MusicStream.hpp"
#include "platform/stage/audio/Speaker.hpp"

#include <AL/al.h>
#include <AL/alc.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace stage {

/// Plays through OpenAL. An effect is decoded on a thread of its own when it is first played, which takes a
/// few milliseconds, and then kept. Decoded ahead, the game's effects would hold ten times the memory of
/// their files, most of them long before they are heard. The same thread keeps the music flowing. Not a
/// public header.
class OpenAlSpeaker final : public Speaker {
public:
    /// Takes over the device. Null when there is none, or it refuses a context with these attributes.
    static std::unique_ptr<OpenAlSpeaker> on(ALCdevice* device, const ALCint* attributes = nullptr);

    /// Takes over the context, which must be current, and its device.
    explicit OpenAlSpeaker(ALCcontext* context);
    ~OpenAlSpeaker() override;

    void start(SoundId id, const std::string& path, SoundKind kind, const Playback& playback) override;
    void setGain(SoundId id, float gain) override;
    void setPaused(SoundId id, bool paused) override;
    bool isOver(SoundId id) const override;
    void stop(SoundId id) override;

    /// Returns when all that was asked for so far is decoded.
    void waitForDecoder() const;

private:
    struct Clip {
        std::string path;
        std::optional<ALuint> buffer; ///< Empty until decoded, and `AL_NONE` if that failed.
    };

    struct Voice {
        ALuint source;
        const Clip* clip = nullptr; ///< An effect has this, and music the next.
        std::unique_ptr<MusicStream> stream;
        bool paused = false;
    };

    const Clip& request(const std::string& path);
    void decodeUntil(const std::stop_token& stop);
    void updateAll() const;
    static void update(const Voice& voice);

    ALCcontext* context_;
    mutable std::mutex mutex_;
    mutable std::condition_variable_any queueChanged_;
    std::map<std::string, Clip> clips_;
    std::deque<Clip*> undecoded_;
    std::map<SoundId, Voice> voices_;
    std::jthread decoder_;
};

} // namespace stage
