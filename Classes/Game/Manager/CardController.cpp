/*
 * Switches a card's sprite between face, back and dimmed, and keeps flags for what the card counts
 * as. Images go through `GameManager` for the current card style, so after a change of style
 * `cbChangeCardsStyle` uses the flags to choose which image to load again. The flags are kept even
 * while there is no sprite.
 */
#include "Classes/Game/Manager/CardController.hpp"

#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Common/ImageNames.hpp"
#include "Classes/Game/Manager/GameManager.hpp"
#include "platform/stage/action/Actions.hpp"
#include "platform/stage/render/SpriteFrameCache.hpp"

namespace dizazavaz {
namespace {

constexpr float HalfFlipSeconds = 0.075f;
constexpr float EdgeOnScale = 0.05f;
constexpr std::uint8_t DimOpacity = 80;
constexpr int DimZOrder = 1;

/// Shows that image in the current card style. False when there is no such frame.
bool show(stage::Sprite* sprite, const std::string& image) {
    // The result tells of the frame alone: a null sprite with a known image still gives true.
    stage::SpriteFrame* const frame =
        stage::SpriteFrameCache::current().get(GameManager::getInstance()->trueName(image));
    if (sprite != nullptr && frame != nullptr) {
        sprite->setFrame(frame);
    }
    return frame != nullptr;
}

} // namespace

void darkenCard(stage::Sprite& card) {
    // As a child of the card, the shade follows its movement and scale.
    stage::Sprite* const shade = stage::Sprite::ofFrame("card_black.png");
    shade->setAnchor({0, 0});
    shade->setOpacity(DimOpacity);
    card.addChild(shade, DimZOrder);
}

void CardController::runWithAction(stage::ActionPtr action) {
    if (sprite_ != nullptr) {
        sprite_->runAction(std::move(action));
    }
}

void CardController::openCard(bool open) {
    if (sprite_ == nullptr) {
        breadcrumb("// Test - mp_sprite is nullptr.");
    }
    if (!show(sprite_, common::getCardName(card_))) {
        breadcrumb("// Test - spriteFrame is nullptr.");
    }
    opening_ = open;
}

void CardController::openCardWithAnimations(bool open) {
    namespace act = stage::act;
    // Set at once, not when the flip ends, so a change of style during the flip already sees the
    // new state.
    opening_ = open;
    if (sprite_ == nullptr) {
        return;
    }
    // The horizontal scale also serves as the vertical one, so the card must be scaled evenly. At
    // 0.8 the width goes from 0.8 to 0.05 and back in 0.15 seconds, and the image changes while
    // the card is at its narrowest.
    const float scale = sprite_->scale().x;
    // The sprite, and so the action, may outlive this view.
    const auto showFace = [sprite = sprite_.get(), card = card_] { show(sprite, common::getCardName(card)); };
    runWithAction(
        act::sequence({act::scaleTo(HalfFlipSeconds, {EdgeOnScale, scale}, stage::ease::in(2)),
                       act::call(showFace), act::scaleTo(HalfFlipSeconds, scale, stage::ease::out(2))}));
}

void CardController::closeCard() {
    show(sprite_, "back.png");
    opening_ = false;
}

void CardController::dim(bool on) {
    // The flag takes the new value first and is compared by its old one, so dimming twice does not
    // lay a second shade.
    if (std::exchange(diming_, on) == on || sprite_ == nullptr) {
        return;
    }
    if (on) {
        darkenCard(*sprite_);
    } else {
        sprite_->removeAllChildren();
    }
}

void CardController::cbChangeCardsStyle() {
    // A dimmed card is redrawn with its face even if it counts as hidden, and passing `opening_`
    // back leaves that flag as it was.
    if (opening_ || diming_) {
        openCard(opening_);
    } else {
        closeCard();
    }
}

} // namespace dizazavaz
