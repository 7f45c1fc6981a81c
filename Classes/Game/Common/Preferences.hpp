#pragma once

namespace dizazavaz::common {

inline constexpr const char* TurnTimeKey = "KEY_TIME_SORT";
inline constexpr int TurnTimeCount = 3;

inline constexpr const char* CardStyleKey = "KEY_CARDS_TYPES";
inline constexpr int CardStyleCount = 5;

/// The stored one of `count` choices, which are numbered from 0. Anything else reads as the fallback.
int storedChoice(const char* key, int count, int fallback);

int storedTurnTime();
int storedCardStyle();

constexpr unsigned turnTimeSeconds(int choice) {
    return 10 + 10 * static_cast<unsigned>(choice);
}

} // namespace dizazavaz::common
