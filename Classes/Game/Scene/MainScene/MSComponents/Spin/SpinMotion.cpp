#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Scene/MainScene/MSComponents/Spin/Spin.hpp"
#include "platform/stage/action/Actions.hpp"
#include "platform/stage/audio/Audio.hpp"
#include "platform/stage/render/ParticleEmitter.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/text/BitmapLabel.hpp"

namespace dizazavaz {
namespace {

namespace act = stage::act;

constexpr auto AttractionTimer = "attraction";
constexpr float AttractionInterval = 7;

/// About as far as a strip rolls from 500 points a second.
constexpr float AttractionDistance = 1250;

// In points a second
constexpr float ReadableSpeed = 400;

/// The speed that is lost in a second.
constexpr float Friction = 100;

/// How fast a strip at rest slides the rest of the way to the nearest cell, in points a second.
constexpr float DetentSpeed = 80;

constexpr int FullTurns = 3;
constexpr int StickSwing = 15;
constexpr int SparkKinds = 5;

/// The speed from which a strip that slows once a step rolls about this far: up to one step's way less.
float speedFor(float distance, float stepSeconds) {
    float speed = 0;
    for (float covered = 0; covered < distance; covered += speed * stepSeconds) {
        speed += Friction * stepSeconds;
    }
    return speed;
}

int wholeDegrees(const stage::Node& node) {
    return static_cast<int>(node.rotation());
}

} // namespace

void Spin::startMainEffect() {
    mainEffect();
    schedule(AttractionTimer, stage::Timing::every(AttractionInterval), [this](float) { mainEffect(); });
}

/// A turn for show, with a blink as it comes to rest on a cell.
void Spin::mainEffect() {
    speed_ = speedFor(restingDistance(AttractionDistance), StepSeconds);
    border_->stopAllActions();
    border_->runAction(act::after(speed_ / Friction, blinkTwice()));
}

void Spin::cancleMainEffect() {
    speed_ = 0;
    unschedule(AttractionTimer);
    border_->stopAllActions();
    border_->setOpacity(0);
}

stage::ActionPtr Spin::blinkTwice() {
    return act::sequence({act::fadeIn(0.25f), act::fadeOut(0.25f), act::fadeIn(0.25f), act::fadeOut(0.25f)});
}

bool Spin::configOnnTouchBegan() {
    held_ = isReady() && !noKeyPanel_->isVisible();
    return held_;
}

void Spin::configOnTouchMoving(const stage::Touch& touch) {
    movePrizeNodes(touch.delta().y);
}

void Spin::configOnTouchEnded(const stage::Touch& touch) {
    breadcrumb();
    held_ = false;
    // The back key may have closed the strip under the finger.
    if (!isReady() || !isContain(touch.location)) {
        return;
    }
    if (spinner().canSpin()) {
        startSpin(touch.location.y > touch.start.y ? 1 : -1);
    } else {
        noKey();
    }
}

bool Spin::isContain(stage::Vec2 location) const {
    return border_->boundingBox().contains(wheel_->fromWorld(location));
}

std::size_t Spin::getCurrentPrizeId() const {
    const auto found = std::ranges::find_if(
        cells_, [](const Node* cell) { return std::abs(cell->position().y) < CellHeight / 2; });
    return found != cells_.end() ? static_cast<std::size_t>(found - cells_.begin()) : 0;
}

void Spin::startSpin(int direction) {
    state_ = State::Spinning;
    direction_ = direction;
    speed_ = speedFor(distanceTo(getRandomPrizeId(prizes_)), StepSeconds);
    revealPending_ = true;
    winning(true);
    hint_->setVisible(false);
    if (jackpotMode_) {
        border_->stopAllActions();
        border_->runAction(act::fadeIn(0.1f));
    }
    particle(static_cast<float>(direction_) * -90);
    stage::Audio::current().playEffect("spinning.mp3");
}

/// It counts from where the current cell really stands, or a drag could aim the spin at a neighbour.
float Spin::distanceTo(std::size_t target) const {
    const std::size_t current = getCurrentPrizeId();
    const float targetHeight = cells_[current]->position().y +
                               (static_cast<float>(target) - static_cast<float>(current)) * CellHeight;
    return FullTurns * StripLength - static_cast<float>(direction_) * targetHeight;
}

/// The way to the cell that is nearest to `about` ahead, so that the strip stops with a cell in the window.
float Spin::restingDistance(float about) const {
    const float height = -static_cast<float>(direction_) * cells_[getCurrentPrizeId()]->position().y;
    return std::round((about - height) / CellHeight) * CellHeight + height;
}

/// The steps are of one length, so a spin ends on the same cell at any frame rate.
void Spin::step(float seconds) {
    if (speed_ <= 0) {
        settle(seconds);
        if (state_ == State::Spinning) {
            state_ = State::ShowingPrize;
            particle(0);
            runAction(act::after(0.2f, [this] { spinCompleted(); }));
        }
        return;
    }
    if (speed_ < ReadableSpeed && std::exchange(revealPending_, false)) {
        winning(false);
        if (jackpotMode_) {
            border_->runAction(act::fadeOut(2));
        }
    }
    speed_ -= Friction * seconds;
    const float distance = speed_ * seconds * static_cast<float>(direction_);
    movePrizeNodes(distance);
    stickAnimation(distance);
}

/// A stopped strip slides on to the nearest cell, unless a finger holds it: a speed that is lost in whole
/// steps, a turn that was cut short, or a drag would leave a gap between two cells in the window.
void Spin::settle(float seconds) {
    const float off = cells_[getCurrentPrizeId()]->position().y;
    if (!held_ && off != 0) {
        movePrizeNodes(-std::copysign(std::min(std::abs(off), DetentSpeed * seconds), off));
    }
}

void Spin::movePrizeNodes(float distance) {
    for (Node* cell : cells_) {
        cell->setPosition({0, std::remainder(cell->position().y + distance, StripLength)});
    }
}

void Spin::stickAnimation(float distance) {
    const auto push = static_cast<int>(distance);
    rightStick_->setRotation(static_cast<float>((wholeDegrees(*rightStick_) + push) % StickSwing));
    leftStick_->setRotation(static_cast<float>((wholeDegrees(*leftStick_) - push) % StickSwing));
}

void Spin::updateStick() {
    for (Node* stick : {leftStick_, rightStick_}) {
        stick->setRotation(stick->rotation() - std::clamp(stick->rotation(), -1.0f, 1.0f));
    }
}

/// While the strip runs too fast to be read, streaks take the place of its numbers.
void Spin::winning(bool fast) {
    wind_->runAction(fast ? act::fadeIn(0.1f) : act::fadeOut(0.7f));
    for (Node* number : numbers_) {
        number->runAction(fast ? act::fadeOut(0.1f) : act::fadeIn(0.7f));
    }
}

/// Sparks at the tips of both sticks. They die down kind by kind as the strip slows.
void Spin::particle(float degrees) {
    const float y = 142 + 2 * static_cast<float>(direction_);
    std::uint32_t seed = 0;
    for (int kind = 0; kind < SparkKinds; ++kind) {
        for (const float x : {42.0f, 232.0f}) {
            auto* sparks = stage::make<stage::ParticleEmitter>(stage::format("pt%d.plist", kind), ++seed);
            sparks->setPosition({x, y});
            sparks->setRotation(degrees);
            sparks->runAction(act::after(static_cast<float>(kind) * speed_ / 500, act::removeSelf()));
            rightStick_->parent()->addChild(sparks);
        }
    }
}

} // namespace dizazavaz
