/*
 * Carries out the taps that do not lead to the table. A popup that pauses the menu is given a
 * callback that resumes it, and where the popup can change what is on display, the callback also
 * refreshes a badge or tells the owner through updateInfo. The other buttons hand over to a
 * manager, a service or the device. Free chips are paid only later, when the video reports back to
 * onFreeChipVideo.
 */
#include "Classes/App/BuildSettings.hpp"
#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Common/Links.hpp"
#include "Classes/Game/Common/Pausing.hpp"
#include "Classes/Game/Common/Preferences.hpp"
#include "Classes/Game/Manager/AppRateManager.hpp"
#include "Classes/Game/Manager/PlayerManager.hpp"
#include "Classes/Game/Popup/DailyGift/DailyGift.hpp"
#include "Classes/Game/Popup/DailyTask/DailyTask.hpp"
#include "Classes/Game/Popup/PopupConfirm/PopupConfirm.hpp"
#include "Classes/Game/Popup/PopupConfirmReward/PopupConfirmReward.hpp"
#include "Classes/Game/Popup/Settings/Settings.hpp"
#include "Classes/Game/Popup/Shop/Shop.hpp"
#include "Classes/Game/Popup/Tutorial/Tutorial.hpp"
#include "Classes/Game/Scene/MainScene/MSComponents/MainComponenets/MainComponents.hpp"
#include "Classes/Game/Scene/MainScene/MSComponents/Spin/Spin.hpp"
#include "Classes/Game/Service/Ads/AdComponents.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "Classes/Game/Service/Play/IPlayManager.hpp"
#include "platform/stage/storage/SettingsStore.hpp"
#include "platform/stage/system/Device.hpp"
#include "qo/core/NoAwait.hpp"
#include "qo/core/ServiceLocator.hpp"

namespace dizazavaz {

void MainComponents::updateInfo() const {
    // The owner may not have set a callback, and calling an empty std::function throws.
    if (updateInfo_) {
        updateInfo_();
    }
}

void MainComponents::toggleSideMenu() {
    cbMenu(!sideMenuOpen_);
}

void MainComponents::cbSettings() {
    breadcrumb();
    Popup::showPausing(*this,
                       Settings::createPopup({.infoChanged = [this] { updateInfo(); },
                                              .languageChanged = [this] { onChangeLanguage(); },
                                              .closed = [this] { common::resume(this); }},
                                             /*centred=*/false),
                       popup_z::Settings);
}

void MainComponents::cbTutorial() {
    breadcrumb();
    Popup::showPausing(*this, Tutorial::createPopup([this] { common::resume(this); }), popup_z::Rules);
}

void MainComponents::cbGift() {
    breadcrumb();
    // The badge is worked out again on closing, since the gift may have been taken while the popup
    // was open.
    const auto closed = [this] {
        common::resume(this);
        configButtonGift();
    };
    Popup::showPausing(*this, DailyGift::createPopup(updateInfo_, closed), popup_z::DailyGift);
}

void MainComponents::cbTask() {
    breadcrumb();
    const auto closed = [this] {
        common::resume(this);
        configButtonTask();
    };
    Popup::showPausing(*this, DailyTask::createPopup(updateInfo_, closed), popup_z::DailyTask);
}

void MainComponents::cbShop() {
    breadcrumb();
    // Both callbacks resume the menu, but only this one also has the owner refresh its figures.
    const auto closed = [this] {
        updateInfo();
        common::resume(this);
    };
    Popup::showPausing(
        *this,
        Shop::createPopup({.closed = closed, .closing = [this] { common::resume(this); }}, /*centred=*/false),
        popup_z::Shop);
}

void MainComponents::cbSpin() {
    breadcrumb();
    // The strip closes to its final place, from which a later entrance would carry it off.
    completeEntrance();
    // The strip is left out of the pause because it has to keep running while the rest waits. The
    // callback set in onNodeLoaded ends the pause.
    common::pauseSkip(this, spin_);
    spin_->onOpen();
}

void MainComponents::cbRate() {
    breadcrumb();
    AppRateManager::getInstance()->show();
}

void MainComponents::cbLeaderbroad() {
    breadcrumb();
    const auto leaderboard = qo::core::ServiceLocator::resolve<IPlayManager>();
    if (leaderboard->isLoggedIn()) {
        // The current chip count is submitted before the board is opened, not after.
        leaderboard->submitScore(
            static_cast<std::int64_t>(PlayerManager::getInstance()->getPlayerData(UserSeat).chip));
        leaderboard->showLeaderboard();
        return;
    }
    // The tap does not wait for the login, so the board is not opened this time; it takes another
    // tap once the player is logged in.
    qo::core::noAwait(leaderboard->logIn());
    auto& store = stage::SettingsStore::current();
    // Stored whatever becomes of the login just started, and flushed at once.
    store.setBool(common::AutoLoginKey, true);
    store.flush();
}

void MainComponents::cbMoreGame() {
    breadcrumb();
    stage::Device::current().openUrl(build::DeveloperPage);
}

void MainComponents::cbFacebook() {
    breadcrumb();
    common::openSocialPage();
}

void MainComponents::cbFreeChip() {
    breadcrumb();
    video_->showAd();
}

void MainComponents::onFreeChipVideo(bool watched) {
    breadcrumb();
    // Without a watched video nothing is paid or saved; the player only gets a message.
    if (!watched) {
        PopupConfirm::showOver(*this, languages().getFormat("confirm_title_no_ads"));
        return;
    }
    PlayerManager& players = *PlayerManager::getInstance();
    // Read before the chips are given, so that the popup shows the amount as it stood at payment,
    // even if giving changes it.
    const ChipType reward = players.getChipFreeByAds();
    players.giveChipFreeByAds();
    // Saved before the popup appears, so keeping the chips does not depend on how the popup is
    // closed.
    players.saveData();
    updateInfo();
    Popup::showOver(*this, PopupConfirmReward::createPopup(reward, /*keys=*/0, MessageBox::justClose),
                    popup_z::MessageBox);
}

} // namespace dizazavaz
