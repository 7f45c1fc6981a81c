/*
 * Holds the contents and prices of the shop's packs and trades coins for keys. One index picks the
 * same pack from Keys and KeyPrices, so index 2 gives 10 keys for 26 coins, and the two tables
 * must stay in step.
 */
#include "Classes/Game/Manager/ShopManager.hpp"

#include "Classes/Game/Manager/PlayerManager.hpp"
#include "Classes/Game/Manager/SpinnerManager.hpp"
#include "platform/stage/storage/SettingsStore.hpp"

#include <array>

namespace dizazavaz {
namespace common {
namespace {

using PackTable = std::array<int, ShopPackCount>;

constexpr PackTable Coins{10, 25, 55, 140, 1650};
constexpr PackTable Keys{1, 5, 10, 15, 20};
constexpr PackTable KeyPrices{3, 14, 26, 38, 45};

int lookUp(const PackTable& table, int index) {
    return index >= 0 && index < ShopPackCount ? table[static_cast<std::size_t>(index)] : 0;
}

} // namespace

int shopSupportGetCoinsByIndex(int index) {
    return lookUp(Coins, index);
}

int shopSupportGetKeysByIndex(int index) {
    return lookUp(Keys, index);
}

int shopSupportGetCoinsForPurchaseKeysByIndex(int index) {
    return lookUp(KeyPrices, index);
}

} // namespace common

bool ShopManager::purchaseKeys(int index) const {
    auto* players = PlayerManager::getInstance();
    const int price = common::shopSupportGetCoinsForPurchaseKeysByIndex(index);
    if (players->getCoins() < price) {
        return false;
    }
    // raiseKey flushes the store by itself. This guard must come before it and last until the
    // coins are taken, so that keys and payment are committed together.
    const stage::SettingsStore::JoinedFlush together;
    SpinnerManager::getInstance()->raiseKey(common::shopSupportGetKeysByIndex(index));
    players->addCoin(-price);
    return true;
}

} // namespace dizazavaz
