/*
 * Decides what the menu shows at the start and leads a tap on Play to a table. A start count of 0
 * brings the tutorial question first, any other count goes straight to showMenu. cbPlay calls
 * leave and a moment later turns to the saved game or a new one; popup answers that stay on the
 * menu, like a saved table that fails to open, call entered. A popup opened with showPausing also
 * needs common::resume, which its answers call themselves unless the saved table opens.
 */
#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Common/Pausing.hpp"
#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Manager/PlayerManager.hpp"
#include "Classes/Game/Manager/SpinnerManager.hpp"
#include "Classes/Game/Popup/PopupConfirm/PopupConfirm.hpp"
#include "Classes/Game/Scene/MainScene/MSComponents/EnterTable.hpp"
#include "Classes/Game/Scene/MainScene/MSComponents/MainComponenets/MainComponents.hpp"
#include "Classes/Game/Scene/MainScene/MSComponents/Spin/Spin.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "platform/stage/scene/Screen.hpp"
#include "platform/stage/ui/Button.hpp"

namespace dizazavaz {
namespace {

GameManager& game() {
    return *GameManager::getInstance();
}

/// Any count above 0 keeps the next home screen from taking the user for a newcomer.
void countStart() {
    game().setTimePlayed(game().getTimePlayed() + 1);
}

} // namespace

void MainComponents::configFirstTimeToPlay() {
    breadcrumb();
    if (game().getTimePlayed() != 0) {
        showMenu();
        return;
    }
    button(Tag::FreeChips).setVisible(false);
    spin_->setVisible(false);
    button(Tag::Play).setPosition(stage::visibleSize().at({0.5f, 0.4f}));
    confirmFirstTimeToPlay();
}

void MainComponents::confirmFirstTimeToPlay() {
    const auto decline = [this] {
        countStart();
        entered(*this);
        showMenu();
    };
    // The start is counted once either way: here when the tutorial opens, or in decline when
    // enterTutorial returns false and the menu is shown instead.
    const auto learn = [decline] {
        if (enterTutorial()) {
            countStart();
        } else {
            decline();
        }
    };
    PopupConfirm::showOver(*this, languages().getFormat("confirm_show_tutorial"),
                           {.yes = learn, .no = decline, .outside = decline, .back = decline},
                           {.yes = languages().getFormat("confirm_show_tutorial_yes"),
                            .no = languages().getFormat("confirm_show_tutorial_no")});
}

void MainComponents::cbPlay() {
    breadcrumb();
    game().setMaxPlayerInGame(SeatCount);
    PlayerManager::getInstance()->saveData();
    leave(*this);
    scheduleOnce("play", 0.1f, [this] {
        // A tap on Play counts even if it ends in the out-of-chip popup.
        countStart();
        if (game().checkGameSaved()) {
            confirmContinueLastGame();
        } else {
            playNewGame();
        }
    });
}

void MainComponents::confirmContinueLastGame() {
    breadcrumb();
    const auto abandon = [this] {
        common::resume(this);
        // The saved status is dropped before playNewGame checks the chips, so it is gone even when
        // that check ends in supportOutOfChip.
        game().gameSaveStatus(/*saved=*/false, /*onlyWhileChoosing=*/false);
        playNewGame();
    };
    // Closing the popup without an answer leaves the saved status untouched.
    const auto postpone = [this] {
        entered(*this);
        common::resume(this);
    };
    PopupConfirm::showPausing(
        *this, languages().getFormat("confirm_continue_game"),
        {.yes = [this] { continueLastGame(); }, .no = abandon, .outside = postpone, .back = postpone});
}

void MainComponents::continueLastGame() {
    breadcrumb();
    if (!game().loadGame()) {
        // The popup's pause is still in force here, so it is lifted before the fallback to a new
        // game.
        common::resume(this);
        playNewGame();
    } else if (!enterTable()) {
        // The hand stays for the next try.
        game().gameSaveStatus(/*saved=*/true, /*onlyWhileChoosing=*/false);
        entered(*this);
        common::resume(this);
    }
}

void MainComponents::playNewGame() {
    breadcrumb();
    if (!PlayerManager::getInstance()->canPlayGame(UserSeat, 1)) {
        supportOutOfChip();
        return;
    }
    game().setGameMode(PokerGameMode::NewGame);
    if (play_) {
        play_();
    }
}

void MainComponents::supportOutOfChip() {
    breadcrumb();
    const auto stay = [this] { entered(*this); };
    const auto spin = [this] {
        entered(*this);
        cbSpin();
    };
    // With a key in hand the popup offers a spin as a way to new chips; without one it can only be
    // dismissed.
    if (SpinnerManager::getInstance()->getKey() > 0) {
        PopupConfirm::showOver(*this, languages().getText("confirm_title_out_of_chip_next_spin"),
                               {.yes = spin, .no = stay, .outside = stay, .back = stay});
    } else {
        PopupConfirm::showOver(*this, languages().getText("confirm_title_out_of_chip"),
                               {.ok = stay, .outside = stay, .back = stay});
    }
}

} // namespace dizazavaz
