/*
 * Joins the menu, the stake chooser and the user's info plate into the home screen. The menu and
 * the chooser report back through callbacks, and showChooser() answers by swapping the two and
 * resizing the plate. The plate is filled while the layout loads, and again whenever the menu asks
 * for it. Leaving the game goes through a popup that holds the scene paused until the user
 * decides.
 */
#include "Classes/Game/Scene/MainScene/MainScene.hpp"

#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Common/Pausing.hpp"
#include "Classes/Game/Common/PlayerPlate.hpp"
#include "Classes/Game/Common/SafeArea.hpp"
#include "Classes/Game/Common/ShortName.hpp"
#include "Classes/Game/Manager/AppRateManager.hpp"
#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Manager/PlayerManager.hpp"
#include "Classes/Game/Popup/PopupConfirm/PopupConfirmExit.hpp"
#include "Classes/Game/Scene/MainScene/MSComponents/MainComponenets/MainComponents.hpp"
#include "Classes/Game/Scene/MainScene/MSComponents/Tournaments/Tournaments.hpp"
#include "Classes/Game/Service/Ads/AdsInterface.hpp"
#include "Classes/Game/Service/Analytics/TrackHelper.hpp"
#include "Classes/Game/Service/ServiceUtils.hpp"
#include "platform/stage/action/Actions.hpp"
#include "platform/stage/app/Engine.hpp"
#include "platform/stage/audio/Audio.hpp"
#include "platform/stage/layout/LayoutReader.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/scene/Scene.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "platform/stage/storage/SettingsStore.hpp"
#include "platform/stage/text/Textual.hpp"

namespace dizazavaz {
namespace {

namespace act = stage::act;

constexpr int ResizeAction = 1;
constexpr std::size_t NameBytes = 10;
constexpr float RatingDelay = 1;

// Sends the welcome chips event once per installation's settings. The flag is written out before
// the event is sent, so a game that stops in between loses the event and does not send it twice.
void trackFirstRun() {
    constexpr auto SentKey = "FTUE";
    constexpr int WelcomeChips = 1000;

    auto& store = stage::SettingsStore::current();
    if (!store.getBool(SentKey)) {
        store.setBool(SentKey, true);
        store.flush();
        TrackHelper::getInstance()->trackEventSoftCurrency("scene_home", "track_soft_currency",
                                                           "sink_rewarded", "source_chip", WelcomeChips);
    }
}

} // namespace

MainScene::MainScene() {
    bind("Tournaments", chooser_);
    bind("MainComponents", menu_);
    for (const std::string& part : common::partsOfPlate("info")) {
        need(part);
    }
}

stage::Scene* MainScene::createScene() {
    breadcrumb();
    auto* home = stage::LayoutReader::current().read<MainScene>("MainScene.ccbi");
    return home != nullptr ? stage::make<stage::Scene>(home) : nullptr;
}

void MainScene::enter(float fadeSeconds) {
    if (stage::Scene* home = createScene()) {
        stage::SceneManager::current().show(home, fadeSeconds);
    } else {
        // Its file has been reported, and the game has nowhere else to go.
        stage::Engine::current().endUnable();
    }
}

bool MainScene::init() {
    GameManager::getInstance()->setGameStatus(PokerGameStatus::NoTable);
    // Music that is still playing when the user returns to this screen goes on, and does not start
    // over.
    if (auto& audio = stage::Audio::current(); !audio.isMusicPlaying()) {
        audio.playMusic("bg_0.mp3", /*loop=*/true);
    }
    setKeyboardEnabled(true);
    return true;
}

void MainScene::onNodeLoaded() {
    breadcrumb();
    // Must come first: updateInfomation() and configInfo() both dereference info_.
    info_ = child("info");
    updateInfomation();
    configComponentsLayers();
    configInfo();
}

void MainScene::onEnter() {
    breadcrumb();
    Layer::onEnter();
    info_->showWhenDecoded(ClearParts::Decoded); // It fades in a moment after the screen is first drawn.
    ServiceUtils::getAds()->hideBannerAd();
    scheduleOnce("rating", RatingDelay, [] { AppRateManager::getInstance()->tryShow(); });
    trackFirstRun();
}

void MainScene::updateInfomation() {
    breadcrumb();
    const PlayerData& user = PlayerManager::getInstance()->getPlayerData(UserSeat);
    common::showPlayer(*info_, user, common::shortNameByBytes(user.name, NameBytes));
}

// The callbacks hold a bare pointer to this scene, which relies on the menu and the chooser, both
// bound from its layout, not outliving it.
void MainScene::configComponentsLayers() {
    menu_->setUpdateInfoCallback([this] { updateInfomation(); });
    menu_->setCbChangeLanguage([this] { cbChangeLanguage(); });
    menu_->setPlayCallback([this] { showChooser(true); });
    chooser_->setBackCallback([this] { showChooser(false); });
}

// The one place that switches between the two layers, so that one is shown exactly when the other
// is hidden, with the plate at full size beside the menu and at half size beside the chooser.
void MainScene::showChooser(bool shown) {
    chooser_->onVisible(shown);
    menu_->onVisible(!shown);
    configInfoNode(!shown);
}

void MainScene::configInfo() {
    // Opacity has to cascade through the plate and through each of its children; otherwise the
    // parts would stay visible while the plate itself is at opacity 0.
    info_->setCascadesOpacity(true);
    for (Node* part : info_->children()) {
        part->setCascadesOpacity(true);
    }
    info_->setOpacity(0);
    // The plate starts to fade in after 0.2 s and is fully visible at about 0.7 s.
    scheduleOnce("info_action", 0.2f, [this] { info_->runAction(act::fadeIn(0.5f)); });
    // Makes the plate's x in the layout count from the right edge of the safe area: at -100, on a
    // screen 800 wide with an inset of 40, it lands at 660. The shift is relative, so this must
    // run only once.
    info_->moveBy({stage::visibleSize().width - static_cast<float>(common::safeInset().right), 0});
}

void MainScene::configInfoNode(bool large) {
    // Stops only an earlier resize, which would fight the new one after quick switching. The fade
    // has no such tag and runs on.
    info_->stopActions(ResizeAction);
    info_->runAction(act::scaleTo(0.5f, large ? 1 : 0.5f, stage::ease::elasticOut(1.7f)), ResizeAction);
}

// The chooser changes its pictures even while it is hidden, so they are right when it next slides
// in.
void MainScene::cbChangeLanguage() {
    chooser_->onChangeLanguage();
}

void MainScene::onKeyReleased(stage::KeyEvent& event) {
    // The key is used up even when the menu is busy and no popup opens.
    event.stopPropagation();
    // Saying no resumes the whole scene, which would wake a menu that waits for something else.
    if (menu_ == nullptr || menu_->isIdle()) {
        confirmExit();
    }
}

void MainScene::confirmExit() {
    breadcrumb();
    // Every answer but yes has to resume the scene, which stands still under the popup; a way out
    // without it would leave the screen frozen.
    const auto stay = [this] { common::resume(this); };
    Popup::showPausing(
        *this, PopupConfirmExit::createPopup({.yes = cbExit, .no = stay, .outside = stay, .back = stay}),
        popup_z::MessageBox);
}

void MainScene::cbExit() {
    breadcrumb();
    stage::Engine::current().end();
}

} // namespace dizazavaz
