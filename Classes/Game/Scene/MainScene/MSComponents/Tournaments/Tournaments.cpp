/*
 * Runs the stake chooser: a tap on a panel selects it and fans out its stake buttons, and a tap on
 * a stake the user can afford leads through an interstitial ad to the table. Stakes share one flat
 * index across the panels, from which stakeButton() works out the panel and the button. selected_
 * and visible_ together decide where a panel belongs, so code that changes either one first stores
 * the new value and then starts fresh moves towards placeOf(). Loading leaves everything out of
 * sight, and onVisible() slides it in and out from then on.
 */
#include "Classes/Game/Scene/MainScene/MSComponents/Tournaments/Tournaments.hpp"

#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Common/ChipText.hpp"
#include "Classes/Game/Common/Keyboard.hpp"
#include "Classes/Game/Common/Pausing.hpp"
#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Manager/PlayerManager.hpp"
#include "Classes/Game/Popup/PopupConfirm/PopupConfirm.hpp"
#include "Classes/Game/Scene/MainScene/MSComponents/EnterTable.hpp"
#include "Classes/Game/Service/Ads/AdComponents.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "platform/stage/action/Actions.hpp"
#include "platform/stage/ui/Button.hpp"
#include "platform/stage/ui/Layout.hpp"
#include "qo/kivo/SpriteWithHsv.hpp"
#include "rules/core/Random.hpp"

namespace dizazavaz {
namespace {

namespace act = stage::act;
using stage::ease::elasticOut;

// The children of a panel
constexpr int PictureTag = 0;
constexpr int FrameTag = 1;
// Stake buttons carry consecutive tags from here: the panel's first stake has tag 3, its second
// tag 4.
constexpr int FirstStakeTag = 3;

// Move and resize have separate tags, so that either can be replaced while the other runs on. The
// endless bobbing from animations() has neither tag and is left alone by both.
constexpr int MoveAction = 1;
constexpr int ResizeAction = 2;

constexpr auto FirstTimeTimer = "first_time";
constexpr auto PauseTimer = "pause";

constexpr float SlideSeconds = 0.5f;
// Longer than SlideSeconds, because onVisible() pauses the layer after this time: panels leave
// without a stagger and are out at 0.5 s, so the pause at 0.6 s cannot freeze them halfway.
constexpr float AfterSlide = 0.6f;
constexpr stage::Easing SlideEasing = elasticOut(1.8f);
/// Each panel sets off this much later than the one before it.
constexpr float SlideStagger = 1.0f / 20;
constexpr float SettleSeconds = 0.4f;

constexpr float PanelSpacing = 70;

constexpr std::array<const char*, TournamentCount> PicturePrefixes{
    "tournament_screen_ThanhPho_", "tournament_screen_QuocGia_", "tournament_ChauA_",
    "tournament_screen_ChauUc_",   "tournament_ChauMy_",
};

/// As fractions of the panel's size.
constexpr std::array<stage::Vec2, StakesPerTournament> StakePlaces{
    {{1.4f, 1.05f}, {1.5f, 0.5f}, {1.4f, -0.05f}}};

int highestAffordableStake() {
    return getButtonIndexMaximum(PlayerManager::getInstance()->getPlayerData(UserSeat).chip);
}

std::string stakeTitle(int stakeIndex) {
    return common::titleChipsConfig(getChipBetByIndex(stakeIndex), /*withDecimals=*/false);
}

// Stops the running action of the same tag first; otherwise two moves would pull the node towards
// different targets.
void replaceAction(stage::Node& node, int tag, stage::ActionPtr action) {
    node.stopActions(tag);
    node.runAction(std::move(action), tag);
}

// The picture and the frame are sprites of their own, so they are drained of colour separately
// from the button.
void setBrightForButton(stage::Button& panel, bool bright) {
    panel.setBright(bright);
    for (const int tag : {PictureTag, FrameTag}) {
        panel.child<qo::SpriteWithHsv>(tag)->setSaturation(bright ? 1 : 0);
    }
}

/// Fans the panel's stake buttons out from its centre, or draws them back in.
void componentsButtons(stage::Button& panel, bool show) {
    const stage::Size size = panel.contentSize();
    for (int order = 0; const stage::Vec2 place : StakePlaces) {
        stage::Node& button = *panel.child(FirstStakeTag + order);
        // The fan's actions have no tags, so all of them are stopped; one left from a quick
        // earlier tap would work against the new ones.
        button.stopAllActions();
        if (show) {
            button.setPosition(size.center());
            button.setScale(0);
            // The buttons set off one after another, at about 0.16, 0.23 and 0.29 s. Growing
            // starts at once, so each is already partly visible when it leaves the centre.
            button.runAction(act::after(static_cast<float>(order) / 15 + 0.16f,
                                        act::moveTo(0.4f, size.at(place), elasticOut(1.7f))));
            button.runAction(act::scaleTo(0.35f, 0.5f, elasticOut(1.7f)));
        } else {
            // Nothing hides the button as such: it ends at scale 0 in the panel's centre, which is
            // where the next fan starts.
            button.runAction(act::together({act::moveTo(0.1f, size.center()), act::scaleTo(0.4f, 0)}));
        }
        ++order;
    }
}

} // namespace

Tournaments::Tournaments() {
    keepMemberNames();
    // The chooser goes without its dimmer or its title, where the file has none.
    bindOptional("dim", dim_);
    bindOptional("title", title_);
    for (int index = 0; stage::Button * &panel : panels_) {
        const std::string name = stage::format("btn_tournament_%d", index++);
        bind(name, panel);
        for (const int tag : {PictureTag, FrameTag}) {
            // Later code dereferences these children without a null check, so each is named here
            // as a requirement on the layout. The first stake of the first panel, for instance, is
            // "btn_tournament_0/#3".
            need<qo::SpriteWithHsv>(stage::format("%s/#%d", name.c_str(), tag));
        }
        for (int stake = 0; stake < StakesPerTournament; ++stake) {
            need<stage::Button>(stage::format("%s/#%d", name.c_str(), FirstStakeTag + stake));
        }
    }
}

bool Tournaments::init() {
    interstitial_ = InterstitialAdComponent::create("scene_home");
    addComponent(interstitial_);
    return true;
}

void Tournaments::onNodeLoaded() {
    breadcrumb();
    leave(*this);
    buttonsConfig();
    // Nothing was selected and nothing is now, so this greys every panel and moves none.
    configChoicedButton(nullptr);
    buttonsComponentsTitleContig();
    animations();
    onChangeLanguage();
}

void Tournaments::buttonsConfig() {
    for (int index = 0; stage::Button * panel : panels_) {
        // The tag is the panel's index in the row. It must be set before placeOf() is asked, which
        // reads it to find the panel's x.
        panel->setTag(index++);
        panel->setPosition(placeOf(*panel));
        wireTap(panel, [this, panel] { buttonsListener(*panel); });
    }
    if (dim_ != nullptr) {
        wireTap(dim_, [this] { goBack(); });
    }
}

void Tournaments::buttonsComponentsTitleContig() {
    for (int index = 0; index < StakeCount; ++index) {
        stakeButton(index).setText(stakeTitle(index));
        wireTap(&stakeButton(index), [this, index] { buttonsComponentsListener(index); });
    }
}

// Runs at each showing, because the user's chips may have changed since the last one. It sets only
// the look; a tap is checked by buttonsComponentsListener().
void Tournaments::buttonsComponentsConfig() {
    const int highest = highestAffordableStake();
    for (int index = 0; index < StakeCount; ++index) {
        stakeButton(index).setBright(index <= highest);
    }
}

void Tournaments::animations() {
    constexpr stage::Vec2 Lift{0, 2};
    for (stage::Button* panel : panels_) {
        // Each panel gets its own period, so that they bob out of step. The two moves cancel out,
        // so a panel does not creep away from its place.
        const float seconds = engine::core::Random::real(0.8f, 1.1f);
        panel->runAction(
            act::forever(act::sequence({act::moveBy(seconds, Lift), act::moveBy(seconds, -Lift)})));
    }
}

void Tournaments::onChangeLanguage() {
    breadcrumb();
    // Every language but Vietnamese uses the second set of pictures: the third panel then shows
    // "tournament_ChauA_2.png".
    const std::string suffix = isVietnamese() ? "1.png" : "2.png";
    if (title_ != nullptr) {
        title_->showFrame("chongiaidau_" + suffix);
    }
    for (std::size_t index = 0; index < panels_.size(); ++index) {
        panels_[index]->child<stage::Sprite>(PictureTag)->showFrame(PicturePrefixes[index] + suffix);
    }
}

void Tournaments::onVisible(bool shown) {
    breadcrumb();
    // A repeated call must stop here: the title moves by a relative amount, and a second showing
    // in a row would push it down by another full height.
    if (std::exchange(visible_, shown) == shown) {
        return;
    }
    if (shown) {
        // A pause still pending from a recent hiding would otherwise freeze the chooser while it
        // is shown; resume() undoes one that has already happened.
        unschedule(PauseTimer);
        common::resume(this);
        buttonsComponentsConfig();
        // Its back button, and the stakes that it cannot afford, are new to the frame that shows it.
        showWhenDecoded();
        // The first time, the entrance ends with the chosen panel in its place.
        enterFor(*this, selected_ == nullptr ? AfterSlide + SettleSeconds
                                             : SlideStagger * (TournamentCount - 1) + SlideSeconds);
        // On later showings this fires too, but finds a selection and leaves it as it is.
        scheduleOnce(FirstTimeTimer, AfterSlide, [this] { scheduleFirstTime(); });
    } else {
        leave(*this);
        // When the chooser is hidden within 0.6 s of its first showing, no panel may be selected
        // behind the user's back; the next showing schedules it again.
        unschedule(FirstTimeTimer);
        scheduleOnce(PauseTimer, AfterSlide, [this] { schedulePause(); });
    }

    const float height = contentSize().height;
    if (title_ != nullptr) {
        title_->runAction(act::moveBy(SlideSeconds, {0, shown ? -height : height}, SlideEasing));
    }
    for (stage::Button* panel : panels_) {
        // On the way in, the panel with tag 3 starts 0.15 s after the first. On the way out all
        // leave together.
        const float delay = shown ? static_cast<float>(panel->tag()) * SlideStagger : 0;
        replaceAction(*panel, MoveAction,
                      act::after(delay, act::moveTo(SlideSeconds, placeOf(*panel), SlideEasing)));
    }
    if (dim_ != nullptr) {
        dim_->setVisible(shown);
    }
    onKeyReleaseConfig(shown);
}

// Keys go either to this layer or to its parent, so one release is not handled by both.
void Tournaments::onKeyReleaseConfig(bool shown) {
    setKeyboardEnabled(shown);
    common::setParentKeyboardEnabled(*this, !shown);
}

// Selects the panel that holds the highest stake the user can afford: with three stakes to a
// panel, stake 7 gives 7 / 3 = panel 2.
void Tournaments::scheduleFirstTime() {
    if (selected_ == nullptr) {
        configChoicedButton(
            panels_.at(static_cast<std::size_t>(highestAffordableStake() / StakesPerTournament)));
    }
}

void Tournaments::schedulePause() {
    common::pause(this);
}

void Tournaments::configChoicedButton(stage::Button* choice) {
    breadcrumb();
    for (stage::Button* panel : panels_) {
        setBrightForButton(*panel, panel == choice);
    }
    // selected_ must change before settle() runs, since settle() and placeOf() compare the panel
    // with it. Both the old and the new choice are then settled; choosing the same panel again
    // moves nothing.
    stage::Button* const previous = std::exchange(selected_, choice);
    for (stage::Button* panel : {previous, choice}) {
        if (panel != nullptr && previous != choice) {
            settle(*panel);
        }
    }
}

/// Takes a panel that has gained or lost the selection to its new place and size.
void Tournaments::settle(stage::Button& panel) {
    const bool selected = &panel == selected_;
    replaceAction(panel, MoveAction, act::moveTo(SettleSeconds, placeOf(panel), elasticOut(1.5f)));
    replaceAction(panel, ResizeAction, act::scaleTo(SettleSeconds, selected ? 1 : 0.5f, elasticOut(1.5f)));
    componentsButtons(panel, selected);
}

// Centres the row on the middle panel. With five panels on a layer 800 wide, index 0 is at 400 - 2
// * 70 = 260 and index 4 at 540.
float Tournaments::getPositionXByIndex(int index) const {
    constexpr int Middle = TournamentCount / 2;
    return contentSize().width / 2 + static_cast<float>(index - Middle) * PanelSpacing;
}

stage::Vec2 Tournaments::placeOf(const stage::Button& panel) const {
    const stage::Size size = contentSize();
    const stage::Vec2 onScreen = &panel == selected_
                                     ? size.at({0.4f, 0.35f})
                                     : stage::Vec2{getPositionXByIndex(panel.tag()), 0.05f * size.height};
    // Hidden panels wait two layer widths to the right at their usual height, so a panel at x 400
    // of 800 waits at 2000.
    return visible_ ? onScreen : onScreen + size.at({2, 0});
}

// With three stakes to a panel, stake 7 is in panel 7 / 3 = 2, under tag 3 + 7 % 3 = 4.
stage::Button& Tournaments::stakeButton(int stakeIndex) const {
    const stage::Button* panel = panels_.at(static_cast<std::size_t>(stakeIndex / StakesPerTournament));
    return *panel->child<stage::Button>(FirstStakeTag + stakeIndex % StakesPerTournament);
}

// The first tap on a panel selects it. A tap on the selected one starts a game for the highest
// stake the user can afford, whichever panel that stake belongs to.
void Tournaments::buttonsListener(stage::Button& panel) {
    breadcrumb();
    if (&panel == selected_) {
        playFor(getChipBetByIndex(highestAffordableStake()));
    } else {
        configChoicedButton(&panel);
    }
}

void Tournaments::buttonsComponentsListener(int stakeIndex) {
    breadcrumb();
    // PlayerManager is asked anew at each tap, since the button's brightness dates from the last
    // showing.
    if (const ChipType stake = getChipBetByIndex(stakeIndex);
        PlayerManager::getInstance()->canPlayGame(UserSeat, stake)) {
        playFor(stake);
    } else {
        PopupConfirm::showOver(
            *this, languages().getText("confirm_title_not_enough_chip", {stakeTitle(stakeIndex)}));
    }
}

void Tournaments::onKeyReleased(stage::KeyEvent& event) {
    if (visible_) {
        event.stopPropagation();
        goBack();
    }
}

void Tournaments::goBack() {
    breadcrumb();
    if (back_) {
        back_();
    }
}

// enterTable() takes no arguments, so the stake and the mode must be stored in the managers before
// the game scene opens.
void Tournaments::playFor(ChipType stake) {
    PlayerManager::getInstance()->setChipBet(stake);
    GameManager::getInstance()->setGameMode(PokerGameMode::NewGame);
    openGameScene();
}

void Tournaments::openGameScene() {
    breadcrumb();
    // The table opens whether or not the ad was completed. The callback captures nothing, so it
    // can still run when this layer has gone.
    interstitial_->showAd([](bool) { enterTable(); });
}

} // namespace dizazavaz
