/*
 * Keeps two records of each started sound: a list of names that a test empties as it reads, and a
 * lasting entry that later calls for gain, pause and stop update. Stopped sounds stay in the
 * lasting list.
 */
#include "tests/support/stage/RecordingSpeaker.hpp"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace support {

RecordingSpeaker::Names RecordingSpeaker::takePlayed() {
    return std::exchange(played_, {});
}

RecordingSpeaker::Names RecordingSpeaker::looping(stage::SoundKind kind) const {
    Names names;
    for (const Sound& each : sounds_) {
        if (each.kind == kind && each.playback.loop && !each.paused && !each.stopped) {
            names.push_back(each.name);
        }
    }
    return names;
}

void RecordingSpeaker::prepareEffect(const std::string& path) {
    preloaded_.push_back(std::filesystem::path(path).filename());
}

void RecordingSpeaker::start(stage::SoundId id, const std::string& path, stage::SoundKind kind,
                             const stage::Playback& playback) {
    played_.push_back(std::filesystem::path(path).filename());
    sounds_.push_back({id, played_.back(), kind, playback});
}

RecordingSpeaker::Sound& RecordingSpeaker::sound(stage::SoundId id) {
    // A binary search, so sounds must be started with rising ids, and `id` must belong to one that
    // was started.
    return *std::ranges::lower_bound(sounds_, id, {}, &Sound::id);
}

} // namespace support
