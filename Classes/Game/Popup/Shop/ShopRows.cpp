#include "Classes/Game/Popup/Shop/ShopRows.hpp"

#include "Classes/Game/Common/Preferences.hpp"
#include "Classes/Game/Manager/ShopManager.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "platform/stage/layout/LayoutReader.hpp"

namespace dizazavaz {
namespace {

using stage::LayoutReader;

constexpr int FirstStyle = common::CardStyleCount - ShopCards::RowCount;
constexpr int BackTag = 0;
constexpr int FaceTag = 1;

} // namespace

void ShopRow::showPack(const char* kind, int index, int amount, const std::string& price) const {
    body().child<stage::Sprite>("picture")->showFrame(stage::format("%s_%d.png", kind, index + 1));
    showText("title", std::to_string(amount));
    getButton()->setText(price);
}

ShopCards* ShopCards::create(int index) {
    auto* row = LayoutReader::current().read<ShopCards>("Shop_Cards.ccbi");
    const int style = FirstStyle + index;
    row->body().child<stage::Sprite>(BackTag)->showFrame(stage::format("back_%d.png", style));
    row->body().child<stage::Sprite>(FaceTag)->showFrame(stage::format("card_%d.png", style));
    row->showText("title", languages().getText(stage::format("store_card_style_%d", style)));

    stage::Button* button = row->getButton();
    button->setText(languages().getText("store_bought"));
    button->setTouchable(false);
    button->setBright(false);
    return row;
}

ShopCoins* ShopCoins::create(int index) {
    auto* row = LayoutReader::current().read<ShopCoins>("Shop_Coins.ccbi");
    row->showPack("coins", index, common::shopSupportGetCoinsByIndex(index),
                  languages().getText(stage::format("store_price_%d", index)));
    return row;
}

ShopKeys* ShopKeys::create(int index) {
    auto* row = LayoutReader::current().read<ShopKeys>("Shop_Keys.ccbi");
    row->showPack("keys", index, common::shopSupportGetKeysByIndex(index),
                  std::to_string(common::shopSupportGetCoinsForPurchaseKeysByIndex(index)));
    return row;
}

} // namespace dizazavaz
