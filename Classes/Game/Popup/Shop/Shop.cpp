/*
 * Fills a popup with three tabs of goods and handles their purchase. The constructor names the
 * layout parts, onNodeLoaded draws the lists and rows and wires the buttons, and taps then arrive
 * at the two purchase methods. Balances are not stored here: after each successful purchase they
 * are read again from the player and spinner managers. Coins are simply added to the player, while
 * keys go through the shop manager, which can refuse.
 */
#include "Classes/Game/Popup/Shop/Shop.hpp"

#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Common/ChipText.hpp"
#include "Classes/Game/Common/ReadLayout.hpp"
#include "Classes/Game/Manager/PlayerManager.hpp"
#include "Classes/Game/Manager/ShopManager.hpp"
#include "Classes/Game/Manager/SpinnerManager.hpp"
#include "Classes/Game/Popup/PopupConfirm/PopupConfirm.hpp"
#include "Classes/Game/Popup/PopupWaitting/PopupWaitting.hpp"
#include "Classes/Game/Popup/Shop/ShopRows.hpp"
#include "Classes/Game/Service/Analytics/TrackHelper.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"

namespace dizazavaz {
namespace {

// The values index the lists and buttons of `tabs_`, so their order must match "btn_0" to "btn_2"
// in the layout.
enum Tab { CardsTab, CoinsTab, KeysTab };

// The shelves reach from 0.1475 to 0.7225 of the body's height.
constexpr ListPlace Shelves{.height = 0.575f, .middle = 0.435f};

void showAmount(const stage::Node& balance, const std::string& amount) {
    balance.child<stage::Textual>("amount")->setText(amount);
}

// Reports one sale as a purchase event, a soft-currency event and a conversion. `price` is in
// coins, and the key count goes out once as text and once as a number.
void trackKeyPurchase(int keys, int price) {
    auto* tracker = TrackHelper::getInstance();
    tracker->trackEventIAP("dialog_key", "iap_buy_done", "sink_coin", "source_key", std::to_string(keys),
                           price);
    tracker->trackEventSoftCurrency("dialog_key", "track_soft_currency", "sink_coin", "source_key", keys);
    tracker->trackConversionPurchase();
}

} // namespace

Shop::Shop() {
    need("dialog");
    for (std::size_t tab = 0; tab < tabs_.buttons.size(); ++tab) {
        bind("btn_" + std::to_string(tab), tabs_.buttons[tab]);
    }
    bind("resume", resume_);
    bind("chip", chip_);
    bind("coin", coin_);
    bind("key", key_);
    // showAmount uses these texts without a null check, so they are declared as needed here.
    for (const char* balance : {"chip", "coin", "key"}) {
        need<stage::Textual>(stage::format("%s/amount", balance));
    }
}

Shop* Shop::createPopup(Callbacks callbacks, bool centred) {
    breadcrumb();
    return readLayout<Shop>("Shop.ccbi", [&](Shop& shop) {
        shop.callbacks_ = std::move(callbacks);
        // Otherwise the dialog stays where the layout puts it.
        if (centred) {
            configPosition(*shop.child("dialog"));
        }
    });
}

// The lists must exist before rows are added, and before showMoreBelow copies their pointers.
// Selecting the first tab also hides the coin and key balances.
void Shop::onNodeLoaded() {
    tabs_.drawListView(*child("dialog"), Shelves);
    drawShopCards();
    drawShopCoins();
    drawShopKeys();
    drawPopupWaitting();
    configButtons();
    cbSwitchShop(CardsTab);
    tabs_.showMoreBelow(descendant("more"));
    updateInformation();
}

void Shop::onEnter() {
    Panel::onEnter();
    TrackHelper::getInstance()->trackConversion("conversion_visit_iap_shop_dialog");
}

// This replaces Panel's version without calling it, so a callback given to setClosedCallback would
// not run for a shop.
void Shop::onClosed() {
    run(callbacks_.closing);
    run(callbacks_.closed);
}

void Shop::drawShopCards() {
    for (int index = 0; index < ShopCards::RowCount; ++index) {
        tabs_.addRow(CardsTab, ShopCards::create(index));
    }
}

void Shop::drawShopCoins() {
    for (int pack = 0; pack < common::ShopPackCount; ++pack) {
        // A row that could not be created is left out, with no gap in the list; `pack` still
        // numbers the goods, not the rows.
        if (auto* row = ShopCoins::create(pack)) {
            wire(row->getButton(), [this, pack] { cbPurchaseCoins(pack); });
            tabs_.addRow(CoinsTab, row);
        }
    }
}

void Shop::drawShopKeys() {
    for (int pack = 0; pack < common::ShopPackCount; ++pack) {
        if (auto* row = ShopKeys::create(pack)) {
            wire(row->getButton(), [this, pack] { buttonPurchaseKeyListenr(pack); });
            tabs_.addRow(KeysTab, row);
        }
    }
}

void Shop::drawPopupWaitting() {
    if (auto* waiting = PopupWaitting::createPopup()) {
        waiting->setVisible(false);
        addChild(waiting, popup_z::MessageBox);
    }
}

void Shop::configButtons() {
    for (const Tab tab : {CardsTab, CoinsTab, KeysTab}) {
        wire(tabs_.buttons[tab], [this, tab] { cbSwitchShop(tab); });
    }
    configResumeBackground(resume_);
}

void Shop::updateInformation() {
    updateChip();
    updateCoins();
    updateKey();
}

void Shop::updateChip() {
    showAmount(*chip_,
               common::titleChipsConfig(PlayerManager::getInstance()->getPlayerData(UserSeat).chip, true));
}

void Shop::updateCoins() {
    showAmount(*coin_, std::to_string(PlayerManager::getInstance()->getCoins()));
}

void Shop::updateKey() {
    showAmount(*key_, std::to_string(SpinnerManager::getInstance()->getKey()));
}

// The coin and key balances show only on their own tabs. The chip balance is left alone, so it
// stays in view on all three.
void Shop::cbSwitchShop(int tab) {
    tabs_.select(tab);
    coin_->setVisible(tab == CoinsTab);
    key_->setVisible(tab == KeysTab);
}

void Shop::cbPurchaseCoins(int pack) {
    breadcrumb();
    PlayerManager::getInstance()->addCoin(common::shopSupportGetCoinsByIndex(pack));
    // The coins are added before the callback runs, and the balances are redrawn last, after both.
    run(callbacks_.purchased);
    updateInformation();
}

void Shop::buttonPurchaseKeyListenr(int pack) {
    breadcrumb();
    // A refusal only shows a message: nothing is redrawn or tracked.
    if (!ShopManager::getInstance()->purchaseKeys(pack)) {
        PopupConfirm::showOver(*this, languages().getText("store_purchase_key_error"));
        return;
    }
    const int keys = common::shopSupportGetKeysByIndex(pack);
    PopupConfirm::showOver(*this, languages().getText("store_purchase_key_success", {std::to_string(keys)}));
    updateInformation();
    trackKeyPurchase(keys, common::shopSupportGetCoinsForPurchaseKeysByIndex(pack));
}

} // namespace dizazavaz
