/*
 * Loads the shop's three kinds of row from their layouts and fills in pictures, titles and button
 * texts. Coin and key rows share showPack and differ in where amount and price come from; card
 * rows have nothing to sell, so their button is switched off.
 */
#include "Classes/Game/Popup/Shop/ShopRows.hpp"

#include "Classes/Game/Common/Preferences.hpp"
#include "Classes/Game/Common/ReadLayout.hpp"
#include "Classes/Game/Manager/ShopManager.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"

namespace dizazavaz {
namespace {

// The rows cover the last styles: row 0 shows this one, and row 2 shows style CardStyleCount - 1.
constexpr int FirstStyle = common::CardStyleCount - ShopCards::RowCount;
// The two card sprites are found by number, not by name, so these must equal the tags in the
// layout.
constexpr int BackTag = 0;
constexpr int FaceTag = 1;

} // namespace

void ShopRow::showPack(const char* kind, int index, int amount, const std::string& price) const {
    // Packs count from 0 but pictures from 1: coin pack 0 shows "coins_1.png", though its price
    // text is "store_price_0".
    body().child<stage::Sprite>("picture")->showFrame(stage::format("%s_%d.png", kind, index + 1));
    showText("title", std::to_string(amount));
    getButton()->setText(price);
}

ShopCards* ShopCards::create(int index) {
    return readLayout<ShopCards>("Shop_Cards.ccbi", [&](const ShopCards& row) {
        row.configInformation(FirstStyle + index);
        row.configButtons();
    });
}

void ShopCards::configInformation(int style) const {
    body().child<stage::Sprite>(BackTag)->showFrame(stage::format("back_%d.png", style));
    body().child<stage::Sprite>(FaceTag)->showFrame(stage::format("card_%d.png", style));
    showText("title", languages().getText(stage::format("store_card_style_%d", style)));
}

void ShopCards::configButtons() const {
    stage::Button* button = getButton();
    button->setText(languages().getText("store_bought"));
    // Touch is turned off as well as the brightness, because the shop wires no handler to card
    // rows.
    button->setTouchable(false);
    button->setBright(false);
}

ShopCoins* ShopCoins::create(int index) {
    return readLayout<ShopCoins>("Shop_Coins.ccbi", [&](const ShopCoins& row) {
        row.showPack("coins", index, common::shopSupportGetCoinsByIndex(index),
                     languages().getText(stage::format("store_price_%d", index)));
    });
}

ShopKeys* ShopKeys::create(int index) {
    return readLayout<ShopKeys>("Shop_Keys.ccbi", [&](const ShopKeys& row) {
        // The price is a bare number of coins, whereas a coin pack's price is a translated text.
        row.showPack("keys", index, common::shopSupportGetKeysByIndex(index),
                     std::to_string(common::shopSupportGetCoinsForPurchaseKeysByIndex(index)));
    });
}

} // namespace dizazavaz
