/*
 * Keeps a table of voices by id and drives the speaker with the same ids. A play request first
 * sweeps out finished voices, then resolves the name to a path, enters a voice and starts it on
 * the speaker. Volumes, the music's pause and suspension are kept here, and `updateVoices` works
 * out from them what the speaker is told for each voice.
 */
#include "platform/stage/audio/Audio.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/storage/FileSystem.hpp"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

/// Four octaves each way. Slower, an effect lasts for ever; faster, it is over before it is heard.
constexpr float LowestPitch = 1.0f / 16;
constexpr float HighestPitch = 16;

std::string findSound(std::string_view name) {
    std::string path = FileSystem::current().resolve(name);
    if (path.empty()) {
        reportAssetOnce(name, "not found"); // Asked for again at every play.
    }
    return path;
}

} // namespace

Audio::Audio(std::unique_ptr<Speaker> speaker) : speaker_(std::move(speaker)) {
    if (!speaker_) {
        log(LogLevel::Warn, StageTag, "no sound device: going on in silence");
        // A plain `Speaker` stands in, so the other methods can use `speaker_` without a null
        // check.
        speaker_ = std::make_unique<Speaker>();
    }
}

void Audio::preloadEffect(std::string_view name) {
    if (const std::string path = findSound(name); !path.empty()) {
        speaker_->prepareEffect(path);
    }
}

SoundId Audio::playEffect(std::string_view name, const Playback& playback) {
    // Checked before the clamp, which would let NaN through and turn 0 into the lowest pitch.
    if (!std::isfinite(playback.pitch) || playback.pitch <= 0) {
        log(LogLevel::Error, StageTag,
            format("Cannot play %.*s at a pitch of %g", static_cast<int>(name.size()), name.data(),
                   static_cast<double>(playback.pitch)));
        return NoSound;
    }
    Playback bounded = playback;
    bounded.pitch = std::clamp(playback.pitch, LowestPitch, HighestPitch);
    return start(name, {SoundKind::Effect, bounded});
}

void Audio::stopEffect(SoundId id) {
    // Music shares the id sequence with effects, so its id is refused here.
    if (id != music_) {
        stop(id);
    }
}

void Audio::preloadMusic(std::string_view name) {
    findSound(name);
}

void Audio::playMusic(std::string_view name, bool loop) {
    stop(music_);
    music_ = start(name, {SoundKind::Music, {.loop = loop}});
}

void Audio::pauseMusic() {
    setMusicPaused(true);
}

void Audio::resumeMusic() {
    setMusicPaused(false);
}

bool Audio::isMusicPlaying() const {
    // Suspension is not looked at: music held in the background still counts as playing.
    const auto music = voices_.find(music_);
    return music != voices_.end() && !music->second.paused && !isOver(music_, music->second);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    updateVoices();
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    updateVoices();
}

void Audio::setSuspended(bool suspended) {
    suspended_ = suspended;
    updateVoices();
}

SoundId Audio::start(std::string_view name, Voice voice) {
    stopFinished();
    const std::string path = findSound(name);
    if (path.empty()) {
        return NoSound;
    }
    const SoundId id = ++lastId_;
    voices_.emplace(id, voice);
    // The voice keeps the gain asked for, and only the speaker gets the scaled one: 0.5 at volume
    // 0.4 starts at 0.2, and returns to 0.5 when the volume goes to 1.
    Playback heard = voice.playback;
    heard.gain = gainOf(voice);
    speaker_->start(id, path, voice.kind, heard);
    if (suspended_) {
        speaker_->setPaused(id, true);
    }
    return id;
}

void Audio::stop(SoundId id) {
    // An id leaves the table and the speaker together, since `MixingSpeaker` looks ids up with
    // `at`, which throws for an unknown one.
    if (voices_.erase(id) != 0) {
        speaker_->stop(id);
    }
}

void Audio::stopFinished() {
    for (auto next = voices_.begin(); next != voices_.end();) {
        // Steps on before `stop` erases the entry, which would invalidate an iterator still on it.
        if (const auto& [id, voice] = *next++; isOver(id, voice)) {
            stop(id);
        }
    }
}

void Audio::setMusicPaused(bool paused) {
    if (const auto music = voices_.find(music_); music != voices_.end()) {
        music->second.paused = paused;
        updateVoices();
    }
}

void Audio::updateVoices() {
    for (const auto& [id, voice] : voices_) {
        speaker_->setGain(id, gainOf(voice));
        // Either reason holds a voice, so resuming from the background leaves paused music paused.
        speaker_->setPaused(id, voice.paused || suspended_);
    }
}

/// A loop lasts until it is stopped, heard or not, so that the game behaves alike without a sound device.
bool Audio::isOver(SoundId id, const Voice& voice) const {
    return !voice.playback.loop && speaker_->isOver(id);
}

float Audio::gainOf(const Voice& voice) const {
    return voice.playback.gain * (voice.kind == SoundKind::Music ? musicVolume_ : effectsVolume_);
}

} // namespace stage
