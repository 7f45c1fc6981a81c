/*
 * Reads the user's settings from the store, with a default for each, and turns the two sound
 * switches into volumes.
 */
#include "Classes/Game/Common/Preferences.hpp"

#include "platform/stage/audio/Audio.hpp"
#include "platform/stage/storage/SettingsStore.hpp"

namespace dizazavaz::common {

using stage::SettingsStore;

int storedTurnTime() {
    // The default is choice 1, which `turnTimeSeconds` turns into 10 + 10 * 1 = 20 seconds.
    return SettingsStore::current().getIntWithin(TurnTimeKey, 0, TurnTimeCount - 1, 1);
}

int storedCardStyle() {
    return SettingsStore::current().getIntWithin(CardStyleKey, 0, CardStyleCount - 1, 0);
}

bool isSwitchedOn(const char* key) {
    return SettingsStore::current().getBool(key, true);
}

void applyVolumes() {
    stage::Audio::current().setMusicVolume(isSwitchedOn(MusicKey) ? 1 : 0);
    stage::Audio::current().setEffectsVolume(isSwitchedOn(SoundKey) ? 1 : 0);
}

} // namespace dizazavaz::common
