/*
 * Pays the prize on which the strip has stopped, shows it, and changes the strip to or from the
 * jackpot's prizes. step calls spinCompleted shortly after the strip stops, with state_ at
 * ShowingPrize. Payment comes first and the show follows in timed actions, the last of which calls
 * checkAndConfigJackPot; until that makes state_ Ready again, the strip can be neither spun nor
 * closed. jackpotMode_ and prizes_ are switched before the delayed steps that read them.
 */
#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Manager/PlayerManager.hpp"
#include "Classes/Game/Scene/MainScene/MSComponents/Spin/Spin.hpp"
#include "platform/stage/action/Actions.hpp"
#include "platform/stage/audio/Audio.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/storage/SettingsStore.hpp"
#include "platform/stage/text/BitmapLabel.hpp"

namespace dizazavaz {
namespace {

namespace act = stage::act;

// The limit applies to the value after the jackpot's factor: 15000 becomes 150000 and still counts
// as small, 25000 becomes 250000 and does not.
constexpr int LargestSmallPrize = 200'000;

constexpr float PrizeSeconds = 2.4f;
constexpr float BannerSeconds = 2;

/// The time for the backgrounds to fade out, and again for them to fade in.
constexpr float DipSeconds = 0.4f;
constexpr float CountingSeconds = 0.8f;
// Ten counts take 0.5 seconds, so they end within the 0.8 that CountingSeconds allows.
constexpr float CountingInterval = 0.05f;

stage::ActionPtr quickFade(bool in) {
    return act::fadeTo(0.2f, in ? stage::Opaque : 0);
}

} // namespace

void Spin::spinCompleted() {
    breadcrumb();
    // The prize is read from the cell that stands in the window, so what is paid is what the user
    // sees.
    const std::size_t id = getCurrentPrizeId();
    const int prize = prizes_[id].value;
    stage::Audio::current().playEffect(prize <= LargestSmallPrize ? "spin_win_1.mp3" : "spin_win_2.mp3");
    pay(prize);
    if (afterSpin_) {
        afterSpin_();
    }

    prizeBackgroundStatus(false);
    border_->runAction(blinkTwice());
    Node* label = raisePrizeLabel(id);
    // Runs 2.4 seconds in, just as the label ends its own moves of 0.2 + 2 + 0.2 seconds and has
    // cleared the space for the banner.
    const auto showCycle = [this] {
        keyUpdate();
        jackpotUpdate();
        jackpotInfo(true);
    };
    // Runs 2 seconds after the banner appears, 4.4 in all.
    const auto finish = [this, label] {
        label->removeFromParent();
        checkAndConfigJackPot();
        jackpotInfo(false);
        prizeBackgroundStatus(true);
    };
    runAction(act::sequence({act::after(PrizeSeconds, showCycle), act::after(BannerSeconds, finish)}));
}

/// The prize and its key are one commit, so that no way of ending the game keeps one without the other.
/// The counter on the screen follows later.
void Spin::pay(int prize) {
    // Lives to the end of the function, so it spans both the chips that saveData writes and the
    // spin that onSpinCompleted records.
    const stage::SettingsStore::JoinedFlush joined;
    PlayerManager& players = *PlayerManager::getInstance();
    players.changePlayerChip(UserSeat, static_cast<ChipType>(prize), /*add=*/true);
    players.saveData();
    spinner().onSpinCompleted();
}

/// Lifts the number out of its cell, and later moves it up to make room for the jackpot banner.
stage::Node* Spin::raisePrizeLabel(std::size_t id) {
    const auto moveAndScale = [size = contentSize()](float height, float scale) {
        return act::together({act::moveTo(0.2f, size.at({0.5f, height})), act::scaleTo(0.2f, scale)});
    };
    Node* label = drawPrizeNumber(prizes_[id].value);
    // The copy belongs to this node and not to the cell, so it stays visible while the cells fade
    // out. Going through world coordinates makes it start exactly over the number it copies.
    label->setPosition(fromWorld(numbers_[id]->worldPosition()));
    label->runAction(act::sequence({moveAndScale(0.525f, 1.5f), act::after(2, moveAndScale(0.7f, 1))}));
    addChild(label, FrontZ);
    return label;
}

void Spin::prizeBackgroundStatus(bool shown) {
    for (Node* cell : cells_) {
        cell->runAction(quickFade(shown));
    }
    leftStick_->runAction(quickFade(shown));
    rightStick_->runAction(quickFade(shown));
}

void Spin::jackpotUpdate() {
    const int completed = spinner().getTotalSpinCompleted();
    // With 3 spins completed, boxes 1 to 3 are checked and only box 3, the newest, blinks. With 0
    // all are empty and none blinks.
    for (int number = 1; stage::Sprite * box : checkBoxes_) {
        box->showFrame(number <= completed ? "icon-checkbox-checked.png" : "icon-checkbox.png");
        if (number++ == completed) {
            box->runAction(act::sequence(
                {act::fadeOut(0.15f), act::fadeIn(0.15f), act::fadeOut(0.15f), act::fadeIn(0.15f)}));
        }
    }
}

void Spin::jackpotInfo(bool shown) {
    jackpotBanner_->runAction(quickFade(shown));
}

/// Makes the strip ready: at once, or after it has changed to or from the jackpot's prizes.
void Spin::checkAndConfigJackPot() {
    breadcrumb();
    // jackpotMode_ is what the strip shows now, canSpinJackpot what it should show next; if they
    // agree there is nothing to change.
    if (spinner().canSpinJackpot() == jackpotMode_) {
        state_ = State::Ready;
        return;
    }
    state_ = State::ChangingPrizes;
    jackpotMode_ = !jackpotMode_;
    configPrizeList(jackpotMode_);
    configSpritesJackPot();
    configPrizeLabelJackPot();
    // Ready comes after 2 * 0.4 + 0.8 = 1.6 seconds, when both the dip and the count are over.
    runAction(act::after(2 * DipSeconds + CountingSeconds, [this] { state_ = State::Ready; }));
    if (jackpotMode_) {
        // A cycle of 2.5 seconds that goes on until the border's actions are stopped, as startSpin
        // does.
        border_->runAction(act::forever(act::sequence({act::fadeIn(1), act::fadeOut(1), act::delay(0.5f)})));
    }
}

void Spin::configSpritesJackPot() {
    for (Node* picture : {background_, shade_}) {
        picture->runAction(act::sequence({act::fadeOut(DipSeconds), act::fadeIn(DipSeconds)}));
    }
    // The frames are exchanged at the bottom of the dip, when both backgrounds are transparent and
    // the switch can't be seen.
    runAction(act::after(DipSeconds, [this] {
        const int look = jackpotMode_ ? 2 : 1;
        background_->showFrame(stage::format("background%d.png", look));
        shade_->showFrame(stage::format("background_darken%d.png", look));
        for (stage::Sprite* cell : cells_) {
            cell->showFrame(stage::format("rect%d.png", look));
        }
    }));
}

void Spin::configPrizeLabelJackPot() {
    // The size follows the digits of the new prizes and then stays the same through the count.
    runAction(act::after(DipSeconds, [this] {
        for (std::size_t id = 0; id < PrizeCount; ++id) {
            numbers_[id]->setFontSize(getFontSizeBySize(std::to_string(prizes_[id].value).size()));
        }
    }));
    std::vector<stage::ActionPtr> counting;
    // In a sequence each delay starts when the one before it ends, so the counts come 0.05 seconds
    // apart.
    for (int step = 1; step <= JackpotFactor; ++step) {
        counting.push_back(act::after(CountingInterval, [this, step] { jackpotLabelChange(step); }));
    }
    runAction(act::after(2 * DipSeconds, act::sequence(std::move(counting))));
}

/// Counts every number up to its tenfold, or down from it, in steps from 1 to `JackpotFactor`.
void Spin::jackpotLabelChange(int step) {
    for (std::size_t id = 0; id < PrizeCount; ++id) {
        // prizes_ already holds the new values. Towards the jackpot 750000 is shown as 75000,
        // 150000 and so on up to 750000; on the way back 75000 is shown as 750000 first and 75000
        // last. The division loses nothing, as jackpot values are multiples of ten.
        const int value = prizes_[id].value;
        numbers_[id]->setText(
            std::to_string(jackpotMode_ ? value / JackpotFactor * step : value * (JackpotFactor + 1 - step)));
    }
}

} // namespace dizazavaz
