/*
 * Runs the countdown for the seat whose turn it is. While the clock runs, a per-frame schedule
 * adds the passed seconds, shrinks that seat's two rings and lets the AI act. startClock sets the
 * count back to zero, refills the rings of the whole table and lights those of the current seat.
 * Once the count is past the limit, the frames go to onTimeUp instead.
 */
#include "Classes/Game/Scene/GameScene/GameScene.hpp"
#include "platform/stage/action/Actions.hpp"
#include "platform/stage/audio/Audio.hpp"

namespace dizazavaz {
namespace {

constexpr auto UpdateKey = "update";
constexpr float FullPercent = 100;
constexpr float HurryPercent = 50;
constexpr std::uint8_t RingBackOpacity = 100;

void fade(stage::Node& node, std::uint8_t opacity) {
    // An earlier fade still running would pull the opacity its own way, so it is ended first.
    node.stopAllActions();
    node.runAction(stage::act::fadeTo(0.15f, opacity));
}

} // namespace

float GameScene::turnSeconds() const {
    return static_cast<float>(game().getMaxTimeComputing());
}

void GameScene::scheduleUpdate() {
    schedule(UpdateKey, stage::Timing::everyFrame(), [this](float seconds) { update(seconds); });
}

void GameScene::unscheduleUpdate() {
    unschedule(UpdateKey);
}

/// The ticking follows the clock: it is silent whenever the clock stands still.
void GameScene::update(float seconds) {
    if (!clockRunning_) {
        return stopTicking();
    }
    // Tested before this frame's seconds are added: with a limit of 20, a frame that goes from
    // 19.99 to 20.01 still draws and lets the AI act, and onTimeUp comes with the next one.
    if (clockElapsed_ > clockLimit_) {
        return onTimeUp();
    }
    clockElapsed_ += seconds;
    updateProgressTimer();
    aiUpdate();
}

void GameScene::startClock() {
    clockRunning_ = true;
    clockElapsed_ = 0;
    resetProgressTimer();
    betChangeStatusSpriteNotification(game().getCurrentPlayerId(), true);
}

void GameScene::stopTicking() {
    clockTicking_ = false;
    // Runs on each frame while the clock stands still, so the id is swapped for NoSound and a
    // sound is stopped by its id just once.
    stage::Audio::current().stopEffect(std::exchange(clockSoundId_, stage::NoSound));
}

void GameScene::resetProgressTimer() {
    clockFresh_ = true;
    for (unsigned seat = 0; seat < seatCount_; ++seat) {
        clockRings_[seat]->setColor(stage::color::Green);
        clockRings_[seat]->setPercent(FullPercent);
        clockRingBacks_[seat]->setColor(stage::color::Black);
        clockRingBacks_[seat]->setPercent(FullPercent);
    }
}

void GameScene::updateProgressTimer() {
    const unsigned seat = game().getCurrentPlayerId();
    const float percent = (1 - clockElapsed_ / clockLimit_) * FullPercent;
    clockRings_[seat]->setPercent(percent);
    clockRingBacks_[seat]->setPercent(percent);
    // The flag lets the rings turn red once per start: with a limit of 20 seconds, just after
    // second 10.
    if (clockFresh_ && percent < HurryPercent) {
        clockFresh_ = false;
        clockRings_[seat]->setColor(stage::color::Red);
        clockRingBacks_[seat]->setColor(stage::color::Red);
    }
    // Also again when the clock runs on after a popup, which silenced it.
    if (!clockFresh_ && !clockTicking_) {
        clockTicking_ = true;
        clockSoundId_ = stage::Audio::current().playEffect("clock.mp3", {.loop = true});
    }
}

void GameScene::betChangeStatusSpriteNotification(unsigned seat, bool on) {
    fade(*seats_[seat].highlight, on ? stage::Opaque : 0);
    fade(*clockRings_[seat], on ? stage::Opaque : 0);
    fade(*clockRingBacks_[seat], on ? RingBackOpacity : 0);
}

void GameScene::betOffAllSpriteNotification() {
    for (unsigned seat = 0; seat < seatCount_; ++seat) {
        betChangeStatusSpriteNotification(seat, false);
    }
}

} // namespace dizazavaz
