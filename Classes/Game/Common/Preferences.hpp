#pragma once

namespace dizazavaz::common {

inline constexpr const char* TurnTimeKey = "KEY_TIME_SORT";
inline constexpr int TurnTimeCount = 3;

inline constexpr const char* CardStyleKey = "KEY_CARDS_TYPES";
inline constexpr int CardStyleCount = 5;

inline constexpr const char* MusicKey = "KEY_MUSIC_STATUS";
inline constexpr const char* SoundKey = "KEY_SOUND_STATUS";

/// Set once the user has asked for the leaderboard: every later launch signs in silently.
inline constexpr const char* AutoLoginKey = "KEY_AUTO_LOGIN";

/// One more than the number of new tables that the user has sat down at.
inline constexpr const char* SessionCountKey = "KEY_SESSION_COUNT";

// Choices are numbered from 0. A stored number that names none reads as the default.
int storedTurnTime();
int storedCardStyle();

/// Of `MusicKey` or `SoundKey`. Both are on at first.
bool isSwitchedOn(const char* key);

/// Mutes whichever of the music and the effects is switched off.
void applyVolumes();

constexpr unsigned turnTimeSeconds(int choice) {
    return 10 + 10 * static_cast<unsigned>(choice);
}

} // namespace dizazavaz::common
