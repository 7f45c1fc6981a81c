#pragma once

#include "platform/stage/audio/Speaker.hpp"
#include "platform/stage/base/Current.hpp"

#include <map>
#include <string_view>

namespace stage {

/// Any number of effects and one piece of music, each kind with its own volume. A sound that is missing or
/// malformed is reported and not heard.
class Audio : public Current<Audio> {
public:
    /// Without a speaker it warns once and goes on in silence.
    explicit Audio(std::unique_ptr<Speaker> speaker = Speaker::open());

    /// Lets the speaker open its device, which may take a while: sounds go on meanwhile.
    void openDevice() { speaker_->openDevice(); }

    /// Looks for the file, and lets the speaker prepare as it sees fit.
    void preloadEffect(std::string_view name);

    /// `NoSound` when the file is missing, or the pitch is not a positive number; a pitch beyond a few
    /// octaves is taken as the furthest that is heard.
    SoundId playEffect(std::string_view name, const Playback& playback = {});

    /// Does nothing for an effect that is over, or for `NoSound`.
    void stopEffect(SoundId id);

    /// Only looks for the file: music is large, and is decoded when it is first played.
    void preloadMusic(std::string_view name);

    /// Replaces the music, and ends its pause.
    void playMusic(std::string_view name, bool loop);
    void pauseMusic();
    void resumeMusic();

    /// Paused music is not playing, but music at volume zero is.
    bool isMusicPlaying() const;

    /// From 0 to 1. Sounds that are playing follow.
    void setEffectsVolume(float volume);
    void setMusicVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    float musicVolume() const { return musicVolume_; }

    /// Holds every sound while the application is in the background, whatever the music's own pause says.
    void setSuspended(bool suspended);

private:
    struct Voice {
        SoundKind kind;
        Playback playback;
        bool paused = false;
    };

    SoundId start(std::string_view name, Voice voice);
    void stop(SoundId id);
    void stopFinished();
    void setMusicPaused(bool paused);
    void updateVoices();
    bool isOver(SoundId id, const Voice& voice) const;
    float gainOf(const Voice& voice) const;

    std::unique_ptr<Speaker> speaker_;
    std::map<SoundId, Voice> voices_;
    SoundId lastId_ = NoSound;
    SoundId music_ = NoSound;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    bool suspended_ = false;
};

} // namespace stage
