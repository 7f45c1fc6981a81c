#pragma once

#include "platform/stage/audio/Speaker.hpp"

#include <vector>

namespace support {

/// Notes the sounds in place of playing them. A sound is known by its file's name, without folders.
class RecordingSpeaker final : public stage::Speaker {
public:
    using Names = std::vector<std::string>;

    struct Sound {
        stage::SoundId id;
        std::string name;
        stage::SoundKind kind;
        stage::Playback playback; ///< Its gain includes the volume, and follows it.
        bool paused = false;
        bool stopped = false;
    };

    /// Every sound that was ever started, in order.
    const std::vector<Sound>& sounds() const { return sounds_; }

    /// The effects and the music started since the last call.
    Names takePlayed();

    /// The loops of this kind that are neither stopped nor paused.
    Names looping(stage::SoundKind kind = stage::SoundKind::Effect) const;

    const Names& preloaded() const { return preloaded_; }

    void prepareEffect(const std::string& path) override;
    void start(stage::SoundId id, const std::string& path, stage::SoundKind kind,
               const stage::Playback& playback) override;
    void setGain(stage::SoundId id, float gain) override { sound(id).playback.gain = gain; }
    void setPaused(stage::SoundId id, bool paused) override { sound(id).paused = paused; }
    void stop(stage::SoundId id) override { sound(id).stopped = true; }

private:
    Sound& sound(stage::SoundId id);

    std::vector<Sound> sounds_;
    Names played_;
    Names preloaded_;
};

} // namespace support
