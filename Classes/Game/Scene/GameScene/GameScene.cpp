/*
 * Takes the table through its life around the betting: entering and leaving, starting a hand by
 * the game mode, clearing up for the next one, and following changes of language and card style. A
 * hand begins with the manager prepared and its status set to Dealing, and a timer then calls
 * `gameStart`. Popups that pause the table first stop the clock's ticking, and the table is
 * resumed when the user stays. Leaving saves the game before the main scene is entered, since
 * `onExit` clears the cards.
 */
#include "Classes/Game/Scene/GameScene/GameScene.hpp"

#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Common/ChipText.hpp"
#include "Classes/Game/Common/Pausing.hpp"
#include "Classes/Game/Common/PlayerPlate.hpp"
#include "Classes/Game/Common/Preferences.hpp"
#include "Classes/Game/Common/ShortName.hpp"
#include "Classes/Game/Common/Sounds.hpp"
#include "Classes/Game/Popup/PopupConfirm/PopupConfirm.hpp"
#include "Classes/Game/Popup/Settings/Settings.hpp"
#include "Classes/Game/Scene/GameScene/ChipFly.hpp"
#include "Classes/Game/Scene/MainScene/MainScene.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "platform/stage/layout/LayoutReader.hpp"
#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/render/SpriteFrameCache.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "platform/stage/storage/SettingsStore.hpp"

namespace dizazavaz {
namespace {

constexpr std::size_t LongestName = 7;
constexpr float LeavingFade = 0.5f;
constexpr float FirstHandDelay = 1.5f;
constexpr float NextHandDelay = 0.5f;
constexpr float ResumeDelay = 0.5f;
constexpr auto GameStartKey = "gameStart";

} // namespace

stage::Scene* GameScene::createScene() {
    breadcrumb();
    const bool tutorial = game().getGameMode() == PokerGameMode::Tutorial;
    auto* table = stage::LayoutReader::current().read<GameScene>(tutorial ? "GameSceneTutorial.ccbi"
                                                                          : "GameScene.ccbi");
    return table != nullptr ? stage::make<stage::Scene>(table) : nullptr;
}

void GameScene::onEnter() {
    breadcrumb();
    Layer::onEnter();
    // Computer turns use this pointer without a check, so it has to be set before the first of
    // them.
    aiWorkspace_ = game().getAIWorkSpace();
    buttonsAnimation();
}

void GameScene::onExit() {
    breadcrumb();
    // Must come first: dropping the future waits for the worker, which may still be reading the
    // cards that are cleared below.
    pendingDecision_ = {};
    stopTicking();
    safeRemoveLastCard();
    game().clearCards();
    chipBetController_.reset();
    cardTitleControllers_.clear();
    hand_ = nullptr;
    Layer::onExit();
}

void GameScene::checkAndStartGame() {
    breadcrumb();
    switch (game().getGameMode()) {
    case PokerGameMode::NewGame: return onNewGame();
    case PokerGameMode::Tutorial: return onTutorialGame();
    case PokerGameMode::Resume:
        return scheduleOnce("schedulerKey", ResumeDelay, [this] { onResumeLastGame(); });
    }
}

// Prepares only the manager, as the table has just come in. `startNextHand` also has to clear away
// what the last hand left on the table.
void GameScene::onNewGame() {
    breadcrumb();
    game().prepareForNewGame();
    game().setGameStatus(PokerGameStatus::Dealing);
    scheduleOnce(GameStartKey, FirstHandDelay, [this] { gameStart(); });

    auto& store = stage::SettingsStore::current();
    // With nothing stored the count starts from 1 and is saved as 2. The minimum is taken before
    // adding 1, so a count at the integer limit stays there and does not overflow.
    store.setInt(common::SessionCountKey,
                 std::min(store.getInt(common::SessionCountKey, 1), std::numeric_limits<int>::max() - 1) + 1);
    store.flush();
}

// The manager goes first, because clearing the table redraws the seats from its records.
void GameScene::startNextHand() {
    game().prepareForNewGame();
    game().setGameStatus(PokerGameStatus::Dealing);
    prepareForNewGame();
    scheduleOnce(GameStartKey, NextHandDelay, [this] { gameStart(); });
}

// Brings the table back to its state before the deal. It changes no records, only what is shown
// and the flags of the last hand: the lifted hole cards and the clock.
void GameScene::prepareForNewGame() {
    breadcrumb();
    betOffAllSpriteNotification();
    chipBetController_->updateLabels();
    chipFly_->prepareForNewGame();
    replayButton_->setVisible(false);
    disableAllButton();
    updateAllInformation();
    hideResult();
    safeRemoveLastCard();
    holeCardChosen_ = false;
    clockRunning_ = false;
    stopTicking();
    for (const auto& title : cardTitleControllers_) {
        title->prepareForNewGame();
    }
}

void GameScene::updateAllInformation() {
    for (unsigned seat = 0; seat < seatCount_; ++seat) {
        updateInformation(seat, records().seats[seat]);
    }
}

void GameScene::updateInformation(unsigned seat, const PlayerData& data) {
    common::showPlayer(*seats_[seat].plate, data, common::shortNameByBytes(data.name, LongestName));
}

// Any card may be dealt, any chip flown and any title shown, each drawn larger as it rises or bounces: each
// frame fits their sheets whole, so that they are decoded as the table comes in, under the fade, and no
// motion's frame waits for a part of one that it draws for the first time.
void GameScene::draw(stage::Renderer& renderer, const stage::DrawState& state) {
    Layer::draw(renderer, state);
    for (stage::Texture* sheet : sheets_) {
        renderer.fitEveryFrameOf(*sheet);
    }
}

// One frame stands for each sheet. Frames that are not found are skipped, and a sheet shared by
// two of them is listed once. It has to run again when the language or the card style changes,
// since both alter the frame names.
void GameScene::configSheets() {
    sheets_.clear();
    for (const std::string& frame :
         {game().trueName("poker_cards.png"), std::string("1.png"), std::string("table_turn_glow.png"),
          game().trueNameByLanguage("bai_doi.png")}) {
        if (const stage::SpriteFrame* found = stage::SpriteFrameCache::current().find(frame);
            found != nullptr && std::ranges::find(sheets_, &found->texture(),
                                                  &stage::Ref<stage::Texture>::get) == sheets_.end()) {
            sheets_.emplace_back(&found->texture());
        }
    }
}

void GameScene::onChangeLanguage() {
    breadcrumb();
    configSheets(); // The titles' sheet is the language's.
    onChangeLanguageBetText();
    for (const auto& title : cardTitleControllers_) {
        title->onChangeLanguage();
    }
}

void GameScene::onChangeLanguageBetText() {
    // The label joins a translated word with the stake, so a new language means building it anew.
    betText_->setText(languages().getText("gamescene_bet") +
                      common::titleChipsConfig(records().chipBet, false));
}

void GameScene::cbChangeCardsStyle() {
    breadcrumb();
    // The manager has to switch first: the frame names asked for below depend on the style it
    // holds.
    game().cbChangeCardsStyle();
    deckSprite_->showFrame(game().trueName("poker_cards.png"));
    configSheets();
    if (lastCardCover_ != nullptr) {
        lastCardCover_->cbChangeCardsStyle();
    }
}

void GameScene::buttonOtherTouchEventListenter(Command command) {
    switch (command) {
    case Command::Back: return cbBack();
    case Command::Settings: return cbSettings();
    case Command::Replay: return cbReplay();
    }
}

void GameScene::cbSettings() {
    breadcrumb();
    // The first three run while the settings are still open, over a paused table. Only `closed`
    // sets it going again.
    const Settings::Callbacks callbacks{
        .infoChanged = [this] { updateAllInformation(); },
        .languageChanged = [this] { onChangeLanguage(); },
        .cardStyleChanged = [this] { cbChangeCardsStyle(); },
        .closed = [this] { onSettingsClosed(); },
    };
    stopTicking();
    Popup::showPausing(*this, Settings::createPopup(callbacks, /*centred=*/false), popup_z::Settings);
}

void GameScene::onSettingsClosed() {
    common::resume(this);
    // A new turn time also holds for the clock that is running.
    clockLimit_ = turnSeconds();
}

// Does nothing until the hand is over. A user who can't pay the stake gets a farewell instead, and
// as the status is then Over, its buttons lead out without another question.
void GameScene::cbReplay() {
    breadcrumb();
    if (game().getGameStatus() != PokerGameStatus::Over) {
        return;
    }
    const ChipType stake = records().chipBet;
    if (players().canPlayGame(UserSeat, stake)) {
        startNextHand();
    } else {
        showFarewell(
            languages().getText("confirm_title_not_enough_chip", {common::titleChipsConfig(stake, true)}));
    }
}

void GameScene::onKeyReleased(stage::KeyEvent&) {
    // The key itself is not looked at: releasing any key that reaches the table counts as going
    // back. As `cbBack` is virtual, a derived table can answer in its own way.
    cbBack();
}

void GameScene::cbBack() {
    breadcrumb();
    confirmLeaving([this] { doBack(); });
}

void GameScene::confirmLeaving(const std::function<void()>& leave) {
    if (game().getGameStatus() == PokerGameStatus::Over || !game().isPlayerPlaying(UserSeat)) {
        return leave();
    }
    // Staying is the answer to "no", to a tap outside and to the back key alike, and each must
    // resume the table, or the hand would stand still. Only "yes" leaves it paused, because the
    // scene is about to go.
    const auto stay = [this] { common::resume(this); };
    stopTicking();
    PopupConfirm::showPausing(*this, languages().getFormat("confirm_back_to_main"),
                              {.yes = leave, .no = stay, .outside = stay, .back = stay});
}

void GameScene::showFarewell(const std::string& message) {
    // It goes through `cbBack`, not straight to `doBack`, so a derived table's own way of leaving
    // holds here too.
    const auto leave = [this] { cbBack(); };
    PopupConfirm::showOver(*this, message, {.ok = leave, .outside = leave, .back = leave});
}

void GameScene::doBack() {
    breadcrumb();
    stopTicking();
    // Saved while the hand is still whole: `onExit` clears the cards once the scene goes.
    game().saveGame();
    MainScene::enter(LeavingFade);
}

} // namespace dizazavaz
