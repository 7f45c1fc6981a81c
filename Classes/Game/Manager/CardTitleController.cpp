/*
 * Builds a seat's plate once, with an image and two chip labels as its children, and then switches
 * between them. Each update sets the content it needs and calls `showOnly`, which hides the other
 * children. `titleType_` lets callers show or hide the plate by what the image means, and
 * `foldLocked_` keeps a folded seat's plate in view until `prepareForNewGame`.
 */
#include "Classes/Game/Manager/CardTitleController.hpp"

#include "Classes/Game/Common/ChipText.hpp"
#include "Classes/Game/Common/ImageNames.hpp"
#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Manager/PlayerManager.hpp"
#include "platform/stage/base/Log.hpp"
#include "platform/stage/render/ProgramCache.hpp"
#include "platform/stage/scene/Screen.hpp"

namespace dizazavaz {
namespace {

constexpr int CardsPlaceTag = 3;
constexpr stage::Vec2 OffsetFromFirstCard{32, -17.5f};
constexpr int PlateZOrder = 9;
constexpr int TitleZOrder = 1;
constexpr int LabelZOrder = 2;
constexpr float LabelScale = 0.08f;
constexpr const char* AllInImage = "nut_choi_xa_lang";

} // namespace

std::unique_ptr<CardTitleController> CardTitleController::create(unsigned seat, float scale,
                                                                 stage::Node* root) {
    return std::make_unique<CardTitleController>(seat, scale, *root);
}

CardTitleController::CardTitleController(unsigned seat, float scale, stage::Node& root) : seat_(seat) {
    // The order matters: `drawTitle` measures the background that `drawBG` creates, and adds its
    // own nodes to it.
    drawBG(scale, root);
    drawTitle();
    setVisible(false);
}

void CardTitleController::drawBG(float scale, stage::Node& root) {
    background_ = stage::Sprite::ofFrame("bg_text.png");
    background_->setScale(scale);
    root.addChild(background_, PlateZOrder);

    const stage::Node* const panel = root.child(stage::format("infor_%u", seat_));
    const stage::Node* const cardsPlace = panel != nullptr ? panel->child(CardsPlaceTag) : nullptr;
    // Without the cards' place the plate is still made and usable, but it is not moved to the
    // cards.
    if (stage::check(cardsPlace != nullptr)) {
        // The offset shrinks with the plate: a scale of 0.5 gives 16 across and -8.75 down.
        background_->setPosition(cardsPlace->worldPosition() + OffsetFromFirstCard * scale);
    }
}

void CardTitleController::drawTitle() {
    const stage::Size plate = background_->contentSize();
    title_ = stage::make<stage::Sprite>();
    // Gives the title a first image, so `onChangeLanguage` has a name to translate even before the
    // first update.
    setImage(common::getStringByType(PokerCardsType::HighCard));
    title_->setPosition({plate.width / 2, plate.height / 2});
    title_->setVisible(false);
    background_->addChild(title_, TitleZOrder);

    winLabel_ = addChipsLabel();
    lossLabel_ = addChipsLabel();
    // The grey material tells a loss from a win, since both labels share one font.
    lossLabel_->setMaterial(&stage::ProgramCache::current().greyScale());
}

stage::BitmapLabel* CardTitleController::addChipsLabel() {
    const stage::Size plate = background_->contentSize();
    auto* const label = stage::make<stage::BitmapLabel>("0000", "number.fnt");
    label->setPosition({plate.width / 2, plate.height / 4});
    label->setAnchor({0.5f, 0});
    label->setScale(stage::Screen::current().contentScale() * LabelScale);
    label->setVisible(false);
    background_->addChild(label, LabelZOrder);
    return label;
}

void CardTitleController::setVisible(bool visible) {
    // While the fold lock is on, a request to hide has no effect.
    background_->setVisible(visible || foldLocked_);
}

void CardTitleController::setVisibleTitleByType(bool visible, PokerCardsTitleType type) {
    // A result in chips leaves `titleType_` alone, so the plate still answers to the type that its
    // image had before.
    if (titleType_ == type) {
        setVisible(visible);
    }
}

void CardTitleController::updateCardType() {
    showOnly(title_);
    // A folded seat keeps its fold image and its type; the call merely brings the title back into
    // view.
    if (!foldLocked_) {
        setImage(
            common::getStringByType(GameManager::getInstance()->getPokerCardType(seat_, seat_ == UserSeat)));
        titleType_ = PokerCardsTitleType::CardType;
    }
}

void CardTitleController::updateOperationType() {
    showOnly(title_);
    // Set before the early return, so a player without any operation yet gets this type while the
    // image stays as it was.
    titleType_ = PokerCardsTitleType::Operation;
    const PlayerData& player = PlayerManager::getInstance()->getPlayerData(seat_);
    if (player.historyOperation.empty()) {
        return;
    }
    // Checked before the last operation: a player who can no longer bet gets the all-in image
    // whatever that operation was, and the fold lock is left unchanged.
    if (!player.canBet()) {
        setImage(AllInImage);
        return;
    }
    const auto last = static_cast<PokerOperation>(player.historyOperation.back());
    setImage(common::getStringByOperation(last));
    // The lock is only ever switched on here, so a later operation cannot undo a fold within the
    // hand.
    foldLocked_ = foldLocked_ || last == PokerOperation::Fold;
}

void CardTitleController::updateChipsTitle(unsigned winner) {
    const PlayerMetaData& table = *PlayerManager::getInstance()->getMetaDataForRead();
    // The winner's label shows the table's total and any other seat's its own loss. `at` throws if
    // the seat has no entry.
    if (seat_ == winner) {
        winLabel_->setText('+' + common::titleChipsConfig(table.chipTotal, true));
        showOnly(winLabel_);
    } else {
        lossLabel_->setText('-' + common::titleChipsConfig(table.seats.at(seat_).chipLost, true));
        showOnly(lossLabel_);
    }
}

void CardTitleController::prepareForNewGame() {
    titleType_ = PokerCardsTitleType::None;
    // The lock must go before `setVisible(false)`, which would otherwise leave a folded seat's
    // plate on the table.
    foldLocked_ = false;
    setVisible(false);
}

void CardTitleController::onChangeLanguage() {
    setImage(imageName_);
}

void CardTitleController::showOnly(const stage::Node* content) {
    background_->setVisible(true);
    // Compares by address, so `content` must be a direct child of the background; with anything
    // else the plate would appear empty.
    for (stage::Node* const child : background_->children()) {
        child->setVisible(child == content);
    }
}

void CardTitleController::setImage(std::string baseName) {
    // The name is kept without language or file ending, so that `onChangeLanguage` can resolve it
    // again. It passes in a copy of this same member, which makes the move harmless.
    imageName_ = std::move(baseName);
    title_->showFrame(GameManager::getInstance()->trueNameByLanguage(imageName_ + ".png"));
}

} // namespace dizazavaz
