/*
 * Checks the shop popup, the purchase of keys with coins, and the spinner that uses up those keys.
 * The popup tests switch lists with the btn_ tabs, tap rows and read the balances on screen, the
 * committed values and the callbacks. The later tests call the managers directly, with no popup
 * open, to pin down the counts they store.
 */
#include "Classes/Game/Popup/Shop/Shop.hpp"

#include "Classes/Game/Manager/ShopManager.hpp"
#include "Classes/Game/Manager/SpinnerManager.hpp"
#include "Classes/Game/Popup/Shop/ShopRows.hpp"
#include "platform/stage/storage/SettingsStore.hpp"
#include "tests/game/popup/PanelFixture.hpp"

namespace dizazavaz {
namespace {

using namespace testing;

class ShopPopup : public support::PanelFixture {
protected:
    void openShop() { open(Shop::createPopup({note("closed"), note("closing"), note("purchased")}, false)); }

    static std::string balance(std::string_view name) {
        const stage::Node* icon = find(name);
        return icon->isVisible() ? icon->child<stage::Textual>("amount")->text() : "(hidden)";
    }
};

TEST_F(ShopPopup, CardStylesAreOwnedAndCoinsAreGivenForATap) {
    begin({{"KEY_USER_CHIPS", "1050000"}});
    openShop();
    EXPECT_THAT(host.takeTexts("*LogEvent"), ElementsAre(HasSubstr("conversion_visit_iap_shop_dialog")));
    EXPECT_EQ(balance("chip"), "1.05M");
    EXPECT_EQ(balance("coin"), "(hidden)");
    ASSERT_THAT(all<ShopRow>(), SizeIs(3));
    // The three rows show styles 2, 3 and 4 in that order. Their buttons cannot be reached by a
    // tap, because these styles are already owned.
    for (int style = 2; const ShopCards* row : all<ShopCards>()) {
        EXPECT_TRUE(showsFrame(row->child("parent")->child(0), stage::format("back_%d.png", style++)));
        EXPECT_FALSE(reach(*row->getButton()));
    }

    tap("btn_1");
    scrollToAndTap(*all<ShopCoins>().at(4)->getButton());
    EXPECT_EQ(balance("coin"), "1650");
    EXPECT_EQ(balance("key"), "(hidden)");
    EXPECT_EQ(committed()["KEY_USER_COIN"], "1650");
    tap("resume");
    EXPECT_THAT(calls, ElementsAre("purchased", "closing", "closed"));
}

TEST_F(ShopPopup, TheChevronShowsOnlyOverTheListsThatGoOn) {
    begin();
    openShop();
    EXPECT_FALSE(find("more")->isShown()) << "the cards fit";
    tap("btn_1");
    EXPECT_TRUE(find("more")->isShown());
}

TEST_F(ShopPopup, KeysCostCoinsAndABoxTellsTheOutcome) {
    begin({{"KEY_USER_COIN", "40"}});
    openShop();
    tap("btn_2");
    // Opening the shop sends an event of its own. It is dropped here so that the check below sees
    // only what the purchase sends.
    host.takeTraffic();
    const auto rows = all<ShopKeys>();

    scrollToAndTap(*rows.at(3)->getButton());
    EXPECT_TRUE(shows("Purchase complete! Keys added: 15"));
    EXPECT_EQ(balance("key"), "16");
    EXPECT_THAT(host.takeTexts("*LogEvent"),
                ElementsAre(HasSubstr("iap_buy_done"), HasSubstr("track_soft_currency")));
    tap("btn_ok");

    scrollToAndTap(*rows.at(4)->getButton());
    EXPECT_THAT(textOf("confirm_title"), HasSubstr("not have enough coins"));
    // The purchase cost 38 of the 40 coins and added 15 keys to the one a player has when none is
    // stored. The refused purchase changed nothing: 2 coins, 16 keys and one counted purchase
    // remain.
    EXPECT_THAT(committed(), IsSupersetOf({Pair("KEY_USER_COIN", "2"), Pair("KEY_KEY", "16"),
                                           Pair("CONVERSION_PURCHASE_TIME", "1")}));
    pressBack();
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(ShopPopup, TheExactPriceIsEnoughAndIsStoredInOneCommitWithTheKeys) {
    begin({{"KEY_USER_COIN", "14"}});
    // The price is 14, so a balance equal to it is accepted and ends at 0, while the keys go from
    // 1 to 6. A single commit means that coins and keys cannot be stored one without the other.
    EXPECT_EQ(commitsOf([] { EXPECT_TRUE(ShopManager::getInstance()->purchaseKeys(1)); }), 1);
    EXPECT_THAT(committed(), IsSupersetOf({Pair("KEY_USER_COIN", "0"), Pair("KEY_KEY", "6")}));
}

using SpinKeys = support::PanelFixture;

TEST_F(SpinKeys, EverySixthSpinIsAJackpotAndKeysNeverGoBelowZero) {
    begin();
    auto* spinner = SpinnerManager::getInstance();
    EXPECT_TRUE(spinner->canSpin());
    for (int spin = 1; spin <= 13; ++spin) {
        EXPECT_EQ(spinner->canSpinJackpot(), spin % 6 == 0) << spin;
        // The single starting key is gone after the first round, yet completing more spins is
        // allowed and leaves the keys at 0. One free key therefore gives 1 at the end. The spin
        // count starts again after six, so 13 spins leave 1.
        spinner->onSpinCompleted();
        EXPECT_FALSE(spinner->canSpin());
    }
    spinner->onFreeKey();
    EXPECT_THAT(committed(), IsSupersetOf({Pair("KEY_KEY", "1"), Pair("KEY_SPIN_COMPLETED", "1")}));
}

TEST_F(SpinKeys, DamagedCountsReadAsMissing) {
    begin();
    for (const auto& [keys, spins] : {std::pair{"-3", "6"}, {"few", "-1"}, {"99999999999", "2.5"}}) {
        stage::SettingsStore::current().setText("KEY_KEY", keys);
        stage::SettingsStore::current().setText("KEY_SPIN_COMPLETED", spins);
        // The manager is released so that the next getInstance() reads the store again. Negative,
        // non-numeric, fractional and too large texts fall back to 1 key and 0 spins. A spin count
        // of 6 is out of range too, as the count starts again there.
        SpinnerManager::release();
        EXPECT_EQ(SpinnerManager::getInstance()->getKey(), 1) << keys;
        EXPECT_EQ(SpinnerManager::getInstance()->getTotalSpinCompleted(), 0) << spins;
    }
}

} // namespace
} // namespace dizazavaz
