#pragma once

#include "Classes/Game/Popup/Shared/Panel.hpp"
#include "Classes/Game/Popup/Shared/TabbedLists.hpp"

namespace stage {
class Sprite;
}

namespace dizazavaz {

/// Card styles, which the user all owns; coins, which are given for a tap; and keys, which cost coins.
class Shop : public Creatable<Shop, Panel> {
public:
    struct Callbacks {
        Callback closed;
        Callback closing;   ///< Runs just before `closed`.
        Callback purchased; ///< Runs for each pack of coins.
    };

    Shop();

    static Shop* createPopup(Callbacks callbacks, bool centred);

    void onNodeLoaded() override;
    void onEnter() override;

private:
    void onClosed() override;

    void drawShopCards();
    void drawShopCoins();
    void drawShopKeys();
    void drawPopupWaitting();
    void configButtons();
    void updateInformation();
    void updateChip();
    void updateCoins();
    void updateKey();

    void cbSwitchShop(int tab);
    void cbPurchaseCoins(int pack);
    void buttonPurchaseKeyListenr(int pack);

    Callbacks callbacks_;
    TabbedLists tabs_;
    stage::Widget* resume_ = nullptr;
    stage::Sprite* chip_ = nullptr;
    stage::Sprite* coin_ = nullptr;
    stage::Sprite* key_ = nullptr;
};

} // namespace dizazavaz
