#include "Classes/Game/Common/Preferences.hpp"

#include "platform/stage/storage/SettingsStore.hpp"

namespace dizazavaz::common {

int storedChoice(const char* key, int count, int fallback) {
    const int choice = stage::SettingsStore::current().getInt(key, fallback);
    return choice >= 0 && choice < count ? choice : fallback;
}

int storedTurnTime() {
    return storedChoice(TurnTimeKey, TurnTimeCount, 1);
}

int storedCardStyle() {
    return storedChoice(CardStyleKey, CardStyleCount, 0);
}

} // namespace dizazavaz::common
