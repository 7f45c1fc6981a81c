/*
 * Runs the home menu from one table of commands: the constructor binds each row's button by name,
 * and once the layout is loaded, a tap closes the open side menu, runs the row's action and
 * reports the click. The rest is motion, made mostly of relative moves: a delayed entrance, a
 * slide off the screen and back, and the side menu. The entrance and the pause are timers with
 * shared names, so that a later call can find a pending one and cancel it.
 */
#include "Classes/Game/Scene/MainScene/MSComponents/MainComponenets/MainComponents.hpp"

#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Common/Pausing.hpp"
#include "Classes/Game/Common/SafeArea.hpp"
#include "Classes/Game/Manager/DailyGiftManager.hpp"
#include "Classes/Game/Manager/DailyTaskManager.hpp"
#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Scene/MainScene/MSComponents/Spin/Spin.hpp"
#include "Classes/Game/Service/Ads/AdComponents.hpp"
#include "Classes/Game/Service/Analytics/TrackHelper.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "platform/stage/action/Actions.hpp"
#include "platform/stage/skeleton/Skeleton.hpp"
#include "platform/stage/ui/Button.hpp"

namespace dizazavaz {
namespace {

namespace act = stage::act;

constexpr int BadgeTag = 1;

constexpr auto EntranceTimer = "vertical";
constexpr auto PauseTimer = "pause";

constexpr float PlayFadeDelay = 0.2f;
constexpr float PlayFadeSeconds = 0.5f;

constexpr float EntranceSeconds = 1;
constexpr float SlideSeconds = 0.5f;
constexpr float SideMenuSpacing = 30;

// One breath takes 2.2 seconds, 1.1 to each scale, and repeats until it is stopped. Swapping the
// two arguments gives the opposite phase, which is how the picture on Play and the Free chips
// button alternate.
stage::ActionPtr breathe(stage::Vec2 first, stage::Vec2 second) {
    return act::forever(act::sequence({act::scaleTo(1.1f, first), act::scaleTo(1.1f, second)}));
}

} // namespace

// Rows may stand in any order, because buttons_ is filled by tag: Leaderboard, tag 1, takes slot 0
// and FreeChips, tag 13, takes slot 12. Each tag needs its own row, or its slot stays null and
// button() dereferences it.
const std::array<MainComponents::Command, MainComponents::ButtonCount> MainComponents::Commands{{
    {Tag::Leaderboard, "btn_leaderbroad", "Button leaderbroad", &MainComponents::cbLeaderbroad},
    {Tag::Rate, "btn_rate", "Button rate", &MainComponents::cbRate},
    {Tag::MoreGames, "btn_moregame", "Button moregame", &MainComponents::cbMoreGame},
    {Tag::Rules, "btn_tutorial", "Button tutorial", &MainComponents::cbTutorial},
    {Tag::Settings, "btn_settings", "Button settings", &MainComponents::cbSettings},
    {Tag::Menu, "btn_menu", "Button facebook", &MainComponents::toggleSideMenu},
    {Tag::Gift, "btn_gift", "Button gift", &MainComponents::cbGift},
    {Tag::Task, "btn_task", "Button task", &MainComponents::cbTask},
    {Tag::Spin, "btn_spin", "Button spin", &MainComponents::cbSpin},
    {Tag::Social, "btn_facebook", "Button facebook", &MainComponents::cbFacebook},
    {Tag::Play, "btn_play", "Button play", &MainComponents::cbPlay},
    {Tag::Shop, "btn_shop", "Button shop", &MainComponents::cbShop},
    {Tag::FreeChips, "btn_free_gold", "Button free chip", &MainComponents::cbFreeChip},
}};

MainComponents::MainComponents() {
    for (const Command& command : Commands) {
        bind(command.member, buttons_[indexOf(command.tag)]);
    }
    bind("sprite_playnow", playPicture_);
    bind("sprGift", giftPicture_);
    bind("sprTask", taskPicture_);
    bind("logo", logo_);
    bind("spin", spin_);
    // configButtonTask and configButtonGift use this child without a null check, so the layout has
    // to supply it under both buttons.
    for (const char* badged : {"btn_task", "btn_gift"}) {
        need(stage::format("%s/#%d", badged, BadgeTag));
    }
}

bool MainComponents::init() {
    video_ = RewardedVideoAdComponent::create("scene_home");
    video_->setCallback([this](bool watched) { onFreeChipVideo(watched); });
    addComponent(video_);
    return true;
}

void MainComponents::onNodeLoaded() {
    breadcrumb();
    onChangeLanguage();
    configButtons();
    spin_->setAfterSpinCallback([this] { updateInfo(); });
    // The counterpart of pauseSkip in cbSpin; both name the strip as the node to skip.
    spin_->setResumeCallback([this] { common::resumeSkip(this, spin_); });
    configButtonTask();
    configButtonGift();
    configSafeArea();
    scheduleOnce("first_time", 0.1f, [this] { configFirstTimeToPlay(); });
    scheduleOnce("animations", 0.1f, [this] { animations(); });

    // A newcomer's first tap answers the offer of the tutorial, however soon it comes.
    if (GameManager::getInstance()->getTimePlayed() != 0) {
        // Covers the whole fade of Play: 0.2 seconds of delay and 0.5 of fading make 0.7.
        enterFor(*this, PlayFadeDelay + PlayFadeSeconds);
    } else {
        leave(*this);
    }
}

void MainComponents::onEnter() {
    Layer::onEnter();
    // Play fades in a moment after the screen is first drawn, and so does Free chips, which a newcomer is not
    // shown: their pictures are decoded before, not in the frame in which they begin to show.
    button(Tag::Play).showWhenDecoded(ClearParts::Decoded);
    if (GameManager::getInstance()->getTimePlayed() != 0) {
        button(Tag::FreeChips).showWhenDecoded(ClearParts::Decoded);
    }
}

void MainComponents::onChangeLanguage() {
    breadcrumb();
    logo_->setSkin(languages().getText("mainscene_logo"));
    playPicture_->showFrame(GameManager::getInstance()->trueNameByLanguage("playnow.png"));
    // The first call comes from onNodeLoaded, when the owner may not have set its callback yet.
    if (languageChanged_) {
        languageChanged_();
    }
}

void MainComponents::configButtons() {
    for (const Command& command : Commands) {
        button(command.tag).setTag(static_cast<int>(command.tag));
        // Holding the row by reference is sound after the loop ends, since Commands is static.
        wireTap(&button(command.tag), [this, &command] {
            breadcrumb();
            buttonEnded(command);
        });
    }
    button(Tag::Play).setOpacity(0);
    button(Tag::FreeChips).setOpacity(0);
    scheduleOnce("schedule_btnPlay", PlayFadeDelay, [this] {
        button(Tag::Play).runAction(act::fadeIn(PlayFadeSeconds));
        button(Tag::FreeChips).runAction(act::fadeIn(PlayFadeSeconds));
    });
}

void MainComponents::configButtonTask() {
    button(Tag::Task).child(BadgeTag)->setVisible(DailyTaskManager::getInstance()->hasComletedTask());
}

void MainComponents::configButtonGift() {
    button(Tag::Gift).child(BadgeTag)->setVisible(DailyGiftManager::getInstance()->isGiftAvailable());
}

// The shifts are relative, so a second run would add the margin again. With a margin of 40, Menu
// moves 40 to the right, and Social and Rules move 40 to the left.
void MainComponents::configSafeArea() {
    const stage::Vec2 inwards{common::safeSideMargin(), 0};
    button(Tag::Menu).moveBy(inwards);
    button(Tag::Social).moveBy(-inwards);
    button(Tag::Rules).moveBy(-inwards);
}

void MainComponents::animations() {
    constexpr stage::Vec2 Tall{0.975f, 1.05f};
    constexpr stage::Vec2 Wide{1.025f, 0.95f};
    constexpr stage::Vec2 Lift{0, 3};
    playPicture_->runAction(breathe(Tall, Wide));
    button(Tag::FreeChips).runAction(breathe(Wide, Tall));
    // Rises by 3 in 1.5 seconds and sinks by 3 in the next 1.5. Each round adds up to zero, so the
    // button does not drift, and the slide in onVisible can run at the same time.
    button(Tag::Play).runAction(
        act::forever(act::sequence({act::moveBy(1.5f, Lift), act::moveBy(1.5f, -Lift)})));
}

void MainComponents::showMenu() {
    breadcrumb();
    scheduleOnce(EntranceTimer, 2.4f, [this] { moveComponentsVertical(); });
    scheduleOnce("horizontal", 4.4f, moveComponentsHorizontal);
}

// The bottom row rises by half the layer's height and Rules comes down by as much: 300 each for a
// height of 600. This must happen once only, as a second run would carry the buttons past their
// places.
void MainComponents::moveComponentsVertical() {
    breadcrumb();
    const float distance = contentSize().height / 2;
    moveBottomRow(distance, EntranceSeconds);
    onMove(button(Tag::Rules), {0, -distance}, EntranceSeconds);
}

void MainComponents::moveComponentsHorizontal() {
    breadcrumb();
}

/// Starts an entrance that is still to come.
void MainComponents::completeEntrance() {
    if (isScheduled(EntranceTimer)) {
        // Removed before the move is made by hand, or the timer would fire later and move
        // everything a second time.
        unschedule(EntranceTimer);
        moveComponentsVertical();
    }
}

void MainComponents::moveBottomRow(float distance, float seconds) {
    for (const Tag tag : {Tag::Gift, Tag::Task, Tag::Social, Tag::Spin, Tag::Menu}) {
        onMove(button(tag), {0, distance}, seconds);
    }
    // The strip is a node of its own and has to travel with the row to stay in line with it.
    onMove(*spin_, {0, distance}, seconds);
}

/// The menu's moves are relative and none is cut short, so they come out right however they overlap.
void MainComponents::onMove(Node& node, stage::Vec2 delta, float seconds) {
    node.runAction(act::moveBy(seconds, delta, stage::ease::elasticOut(1.7f)));
}

void MainComponents::onVisible(bool visible) {
    breadcrumb();
    // Stores the new state and compares the old one. A repeated request must stop here, because a
    // second relative slide would leave everything a screen away from its place.
    if (std::exchange(menuVisible_, visible) == visible) {
        return;
    }
    if (visible) {
        // Coming back within 0.6 seconds finds the pause still pending and cancels it; after that,
        // the resume below lifts it.
        unschedule(PauseTimer);
        common::resume(this);
        enterFor(*this, SlideSeconds);
    } else {
        leave(*this);
        // Longer than the slide of 0.5 seconds, so that the moves are over before the pause would
        // freeze them.
        scheduleOnce(PauseTimer, 0.6f, [this] { schedulePause(); });
    }

    // The sign turns each move round, so that showing undoes hiding. Hiding a layer of 1000 by 600
    // moves the bottom row by -600, Play and Free chips by -2000 sideways, and Rules and the logo
    // by +600.
    const stage::Size way = contentSize() * (visible ? 1 : -1);
    moveBottomRow(way.height, SlideSeconds);
    onMove(button(Tag::Play), {2 * way.width, 0}, SlideSeconds);
    onMove(button(Tag::FreeChips), {2 * way.width, 0}, SlideSeconds);
    onMove(button(Tag::Rules), {0, -way.height}, SlideSeconds);
    onMove(*logo_, {0, -way.height}, SlideSeconds);
}

void MainComponents::schedulePause() {
    common::pause(this);
}

void MainComponents::cbMenu(bool open) {
    // Most calls end here: buttonEnded asks for closing on each tap other than Menu, whether or
    // not the side menu is open.
    if (std::exchange(sideMenuOpen_, open) == open) {
        return;
    }
    float offset = 0;
    for (const Tag tag : {Tag::Settings, Tag::Rate, Tag::Leaderboard, Tag::MoreGames, Tag::Shop}) {
        stage::Button& entry = button(tag);
        // The offset grows with each entry, which fans them out from one point: Settings goes to
        // 30, Rate to 60, Leaderboard to 90, MoreGames to 120 and Shop to 150.
        offset += SideMenuSpacing;
        entry.setOpacity(open ? stage::Opaque : 0);
        entry.setVisible(open); // A transparent button would still take touches.
        if (open) {
            onMove(entry, {0, offset}, SlideSeconds);
            // Their parts of the sheets are decoded on the workers before they slide out, not in a frame.
            entry.showWhenDecoded();
        } else {
            // A slide may still be running. It is stopped before the position is reset, so that
            // the next opening starts its relative move from zero.
            entry.stopAllActions();
            entry.setPosition({});
        }
    }
}

void MainComponents::buttonEnded(const Command& command) {
    // Menu is left out because its action toggles: closing first would make the toggle find the
    // menu closed and open it again.
    if (command.tag != Tag::Menu) {
        cbMenu(false);
    }
    (this->*command.action)();
    TrackHelper::getInstance()->trackEventClick("Scene Main", command.clickLabel);
}

} // namespace dizazavaz
