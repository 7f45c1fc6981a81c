#pragma once

#include "Classes/Game/Common/Singleton.hpp"

namespace dizazavaz {

namespace common {

/// There are as many packs of coins as of keys. Any other index holds nothing and costs nothing.
inline constexpr int ShopPackCount = 5;

int shopSupportGetCoinsByIndex(int index);
int shopSupportGetKeysByIndex(int index);
int shopSupportGetCoinsForPurchaseKeysByIndex(int index);

} // namespace common

class ShopManager : public Singleton<ShopManager> {
public:
    /// Trades coins for a pack of keys, in one commit. False, with nothing changed, if the coins fall short.
    bool purchaseKeys(int index) const;

private:
    friend Singleton;

    ShopManager() = default;
};

} // namespace dizazavaz
