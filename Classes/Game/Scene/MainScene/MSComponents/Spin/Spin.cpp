/*
 * Builds the prize strip, opens and closes it, and handles the keys that pay for spins.
 * onNodeLoaded draws the cells and starts two timers, which keep running while the strip is
 * closed, since its turns for show need them too. onOpen leaves it to checkAndConfigJackPot to
 * make state_ Ready, at once or after a change of prizes, and onClose works from Ready alone.
 * Springs and delayed calls run as actions on this node, so both methods clear old actions before
 * they queue new ones.
 */
#include "Classes/Game/Scene/MainScene/MSComponents/Spin/Spin.hpp"

#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Common/Keyboard.hpp"
#include "Classes/Game/Common/Taps.hpp"
#include "Classes/Game/Popup/PopupConfirm/PopupConfirm.hpp"
#include "Classes/Game/Service/Ads/AdComponents.hpp"
#include "Classes/Game/Service/Ads/AdsInterface.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "Classes/Game/Service/ServiceUtils.hpp"
#include "platform/stage/action/Actions.hpp"
#include "platform/stage/render/Disc.hpp"
#include "platform/stage/render/ShapeClip.hpp"
#include "platform/stage/text/BitmapLabel.hpp"
#include "platform/stage/ui/Button.hpp"
#include "platform/stage/ui/Text.hpp"

namespace dizazavaz {
namespace {

namespace act = stage::act;

constexpr float WindowRadius = 120;
constexpr float MoveSeconds = 0.5f;
// The controls are complete after 0.5 + 0.2 = 0.7 seconds, before EntranceSeconds is over.
constexpr float ControlFadeSeconds = 0.2f;

/// The open strip is seen whole, and a moment longer, before it is spun: the second tap of a double tap on
/// the menu's button, even a slow one, lands on it meanwhile.
constexpr float EntranceSeconds = 1;

/// As fractions of the parent's size.
constexpr stage::Vec2 ClosedPlace{0.26f, -0.45f};
constexpr float ClosedScale = 0.35f;

constexpr std::uint8_t BackdropOpacity = 150;
constexpr int MostKeysPictured = 5;

stage::ActionPtr springTo(stage::Vec2 place, float scale) {
    constexpr stage::Easing Spring = stage::ease::elasticOut(1.7f);
    return act::together({act::moveTo(MoveSeconds, place, Spring), act::scaleTo(MoveSeconds, scale, Spring)});
}

/// What surrounds the open strip appears once the strip has arrived.
void showControl(stage::Node& control, bool shown, std::uint8_t opacity = stage::Opaque) {
    control.setVisible(shown);
    if (shown) {
        // noKey may have left keyGroup_ in the middle of a pulse, so its actions are stopped and
        // its scale is put back before the fade starts from 0.
        control.stopAllActions();
        control.setScale(1);
        control.setOpacity(0);
        control.runAction(act::after(MoveSeconds, act::fadeTo(ControlFadeSeconds, opacity)));
    }
}

stage::Node* roundClip(float radius) {
    constexpr int Segments = 32;
    auto* clip = stage::make<stage::ShapeClip>(*stage::make<stage::Disc>(radius, Segments));
    clip->setAnchor(stage::anchor::Middle);
    return clip;
}

} // namespace

Spin::Spin() {
    bind("background", background_);
    bind("background_darken", shade_);
    bind("boder_1", border_);
    bind("clip", windowHolder_);
    bind("stick_left", leftStick_);
    bind("stick_right", rightStick_);
    bind("wind", wind_);
    bind("btn_back", backButton_);
    bind("background_0", backdrop_);
    bind("hint", hint_);
    bind("all", wheel_);
    bind("jackpot", jackpotBanner_);
    bind("key", keyGroup_);
    bind("key_spr", keyPicture_);
    bind("key_text", keyCount_);
    bind("clip_confirm", noKeyPanel_);
    bind("confirm_noads", noKeyMessage_);
    bind("ads", videoButton_);
    // The names count from jackpot_0, while jackpotUpdate numbers the same boxes from 1.
    for (int index = 0; stage::Sprite * &box : checkBoxes_) {
        bind(stage::format("jackpot_%d", index++), box);
    }
}

bool Spin::init() {
    video_ = RewardedVideoAdComponent::create("dialog_spinner");
    video_->setCallback([this](bool watched) { onFreeKeyVideo(watched); });
    addComponent(video_);
    return true;
}

void Spin::onNodeLoaded() {
    breadcrumb();
    // drawPrize reads prizes_, so the list has to be filled first.
    configPrizeList(spinner().canSpinJackpot());
    drawPrize(*drawClippingNode());
    configButtons();
    configConfirm();
    configTouches();
    configPrizeValues();
    // The cells are laid out with their centres at odd multiples of 30, which would put the border
    // between two of them in the middle of the window. Half a cell down brings cell 7 from 30 to
    // 0.
    movePrizeNodes(-CellHeight / 2);
    keyUpdate();
    schedule("sticks", stage::Timing::everyFrame(), [this](float) { updateStick(); });
    // The fixed step also carries the slide to the nearest cell once the speed is used up.
    schedule("step", stage::Timing::every(StepSeconds), [this](float seconds) { step(seconds); });
    startMainEffect();
}

stage::Node* Spin::drawClippingNode() {
    Node* window = roundClip(WindowRadius);
    window->setCascadesOpacity(true);
    windowHolder_->addChild(window);
    return window;
}

void Spin::drawPrize(Node& window) {
    for (std::size_t id = 0; id < PrizeCount; ++id) {
        cells_[id] = drawPrizeBackground();
        // Centres are 60 apart and symmetric about 0: index 0 stands at -390 and index 13 at 390.
        cells_[id]->setPosition({0, (static_cast<float>(id) + 0.5f) * CellHeight - StripLength / 2});
        window.addChild(cells_[id]);

        numbers_[id] = drawPrizeNumber(prizes_[id].value);
        numbers_[id]->setPosition(cells_[id]->contentSize().center());
        cells_[id]->addChild(numbers_[id]);
    }
}

stage::Sprite* Spin::drawPrizeBackground() {
    auto* cell = stage::Sprite::ofFrame("rect1.png");
    cell->setCascadesOpacity(true);
    const stage::Size size = cell->contentSize();
    // The studs stand outside the cell, a fifth of its width beyond either side, at a quarter and
    // three quarters of its height.
    for (const float x : {-0.2f * size.width - 1, 1.2f * size.width}) {
        for (const float y : {0.25f * size.height, 0.75f * size.height}) {
            auto* stud = stage::Sprite::ofFrame("point.png");
            stud->setPosition({x, y});
            cell->addChild(stud, FrontZ);
        }
    }
    return cell;
}

stage::BitmapLabel* Spin::drawPrizeNumber(int value) {
    const std::string digits = std::to_string(value);
    auto* number = stage::make<stage::BitmapLabel>(digits, "number-font-export.fnt");
    // 75000 has five digits and gets size 6; a jackpot's 100000000 has nine and gets 4.5.
    number->setFontSize(getFontSizeBySize(digits.size()));
    number->setAnchor({0.5f, 0.4f});
    return number;
}

void Spin::configButtons() {
    wireTap(backButton_, [this] { onClose(); }, TapSound::None);
    wireTap(videoButton_, [this] { cbFreeKey(); }, TapSound::None);
}

void Spin::configConfirm() {
    Node* clip = roundClip(WindowRadius + 1);
    clip->setPosition({0, -2});
    noKeyPanel_->addChild(clip, 1);
    // The message leaves its place in the layout before it joins the clip, which then cuts it to
    // the round window.
    noKeyMessage_->detach();
    noKeyMessage_->setPosition({});
    clip->addChild(noKeyMessage_, FrontZ);
}

void Spin::configPrizeValues() {
    for (Node* group : {wheel_, windowHolder_, noKeyPanel_, jackpotBanner_, keyGroup_}) {
        group->setCascadesOpacity(true);
    }
    // The banner starts transparent; jackpotInfo fades it in after a prize.
    jackpotBanner_->setOpacity(0);
}

void Spin::configTouches() {
    auto* touches = stage::make<stage::TouchListener>();
    touches->began = [this](const stage::Touch&) { return configOnnTouchBegan(); };
    touches->moved = [this](const stage::Touch& touch) { configOnTouchMoving(touch); };
    touches->ended = [this](const stage::Touch& touch) { configOnTouchEnded(touch); };
    // A cancelled touch spins nothing, but held_ must be cleared or settle would leave the strip
    // between two cells.
    touches->cancelled = [this](const stage::Touch&) { held_ = false; };
    listenToTouches(*this, touches);
}

void Spin::onOpen() {
    breadcrumb();
    // A close may still have its spring and its delayed keyboard call pending. Left alone, that
    // call would give the keyboard back to the parent while the strip is open.
    stopAllActions();
    enterFor(*this, EntranceSeconds);
    setVisible(true);
    showWhenDecoded(ClearParts::Decoded); // Its wind too, which blows as it starts.
    checkAndConfigJackPot();
    setKeyboardEnabled(true);
    common::setParentKeyboardEnabled(*this, false);
    // This sets speed_ to 0, so a turn for show stops and the strip slides to its nearest cell. As
    // state_ is not Spinning, no prize follows.
    cancleMainEffect();
    moveToOpen();
    keyUpdate();
    showControls(true);
    ServiceUtils::getAds()->hideBannerAd();
}

/// Does nothing unless the strip is ready.
void Spin::onClose() {
    breadcrumb();
    if (!isReady()) {
        return;
    }
    state_ = State::Closed;
    stopAllActions();
    startMainEffect();
    showControls(false);
    noKeyPanel_->setVisible(false);
    moveToClose();
    setKeyboardEnabled(false);
    // Queued after stopAllActions, which would have dropped it.
    runAction(act::after(0.1f, [this] { common::setParentKeyboardEnabled(*this, true); }));
    if (resume_) {
        resume_();
    }
}

void Spin::onKeyReleased(stage::KeyEvent& event) {
    if (state_ != State::Closed) {
        // An open strip keeps the key from going further even when takesTaps or onClose turns it
        // down, as in the middle of a spin.
        event.stopPropagation();
        if (takesTaps()) {
            onClose();
        }
    }
}

void Spin::showControls(bool shown) {
    showControl(*backButton_, shown);
    showControl(*backdrop_, shown, BackdropOpacity);
    showControl(*keyGroup_, shown);
    showControl(*hint_, shown);
}

void Spin::moveToOpen() {
    runAction(springTo({}, 1));
}

void Spin::moveToClose() {
    // On a parent of 1000 by 600 the strip goes to (260, -270).
    runAction(springTo(parent()->contentSize().at(ClosedPlace), ClosedScale));
}

void Spin::keyUpdate() {
    const int keys = spinner().getKey();
    // Pictures exist for 1 to 5 keys here: 0 keys still shows keys_1.png, with a red 0 beside it,
    // and 8 keys shows keys_5.png with the true count.
    keyPicture_->showFrame(stage::format("keys_%d.png", std::clamp(keys, 1, MostKeysPictured)));
    keyCount_->setText(std::to_string(keys));
    keyCount_->label().setTextColor(keys > 0 ? stage::color::Yellow : stage::color::Red);
}

void Spin::noKey() {
    breadcrumb();
    // While this panel is visible configOnnTouchBegan refuses touches, so the strip can't be
    // swiped until a video brings a key or the strip is closed and opened again.
    noKeyPanel_->setVisible(true);
    hint_->setVisible(false);
    // Two pulses take one second. Skipping them while keyGroup_ is busy keeps them from fighting
    // with its fade-in or with each other.
    if (!keyGroup_->hasActions()) {
        const auto pulse = [] { return act::sequence({act::scaleTo(0.25f, 1.5f), act::scaleTo(0.25f, 1)}); };
        keyGroup_->runAction(act::sequence({pulse(), pulse()}));
    }
}

void Spin::cbFreeKey() {
    breadcrumb();
    video_->showAd();
}

void Spin::onFreeKeyVideo(bool watched) {
    breadcrumb();
    if (!watched) {
        PopupConfirm::showOver(*this, languages().getFormat("confirm_title_no_ads"));
        return;
    }
    // The key is credited before keyUpdate reads the count, and hiding the panel lets swipes
    // through again.
    spinner().onFreeKey();
    keyUpdate();
    noKeyPanel_->setVisible(false);
}

} // namespace dizazavaz
