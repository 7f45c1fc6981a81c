#pragma once

#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/text/BitmapLabel.hpp"

#include <memory>

namespace dizazavaz {

/// What a title's image shows.
enum class PokerCardsTitleType { Operation, CardType, None };

/// The plate on a seat's cards: its last operation, its hand type, or what it won or lost.
/// The plate stays in the scene when the controller goes.
class CardTitleController {
public:
    /// Adds a hidden plate to `root`, the table, at the cards of its seat panel "infor_N".
    static std::unique_ptr<CardTitleController> create(unsigned seat, float scale, stage::Node* root);
    CardTitleController(unsigned seat, float scale, stage::Node& root);

    PokerCardsTitleType getTitleType() const { return titleType_; }
    stage::Sprite* getBackground() const { return background_; }
    stage::Sprite* getTitle() const { return title_; }

    /// The plate of a seat that has folded stays until the next hand.
    void setVisible(bool visible);
    /// As `setVisible`, if the image is of that type.
    void setVisibleTitleByType(bool visible, PokerCardsTitleType type);

    // Each of these also shows the plate.

    /// Only the user's title counts hidden cards.
    void updateCardType();
    void updateOperationType();
    void updateChipsTitle(unsigned winner);

    void prepareForNewGame();

    /// Only translates the image: a hidden plate stays hidden, and a result in chips stays in its place.
    void onChangeLanguage();

private:
    void drawBG(float scale, stage::Node& root);
    void drawTitle();
    stage::BitmapLabel* addChipsLabel();
    void showOnly(const stage::Node* content);
    void setImage(std::string baseName);

    unsigned seat_;
    PokerCardsTitleType titleType_ = PokerCardsTitleType::None;
    std::string imageName_;
    bool foldLocked_ = false;
    stage::Ref<stage::Sprite> background_;
    stage::Ref<stage::Sprite> title_;
    stage::Ref<stage::BitmapLabel> winLabel_;
    stage::Ref<stage::BitmapLabel> lossLabel_;
};

} // namespace dizazavaz
