/*
 * Binds the nodes of the layout and builds the table before a hand begins. The constructor lists
 * what the layout must hold, assignMember sizes two of the nodes as they are bound, and
 * onNodeLoaded runs the config steps on them. These steps build on each other: configGame sets the
 * card scale, configNodeInfor fills seats_, and the titles, clock rings and result animations are
 * made from those. The frame updates and the start of the game come after them.
 */
#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Common/PlayerPlate.hpp"
#include "Classes/Game/Common/SafeArea.hpp"
#include "Classes/Game/Scene/GameScene/ChipFly.hpp"
#include "Classes/Game/Scene/GameScene/GameScene.hpp"
#include "Classes/Game/Service/Ads/AdComponents.hpp"
#include "Classes/Game/Service/Ads/AdsInterface.hpp"
#include "Classes/Game/Service/ServiceUtils.hpp"
#include "platform/stage/action/Actions.hpp"
#include "platform/stage/render/SpriteFrameCache.hpp"

namespace dizazavaz {
namespace {

namespace act = stage::act;

// A row of the table below: the button's node name and the side of the screen it stands on, which
// tells moveUIInsideSafeArea which way is inwards. The row number is cast to PokerOperation when
// the button is tapped, so btnfollow in row 6 is operation 6, and the rows must keep their order.
struct OperationButton {
    const char* name;
    bool onTheLeft;
};

/// By operation code.
constexpr std::array<OperationButton, 8> OperationButtons{{
    {"btnnotpush", true},
    {"btnpush", true},
    {"btnpushdouble", false},
    {"btnpushhalf", false},
    {"btnpushquarter", false},
    {"btnpushall", false},
    {"btnfollow", true},
    {"btndiscard", true},
}};

constexpr stage::Color OperationTitleColor{255, 252, 205};

/// A screen narrower than this has no room for cards of full size.
constexpr float NarrowShape = 1.4f;
constexpr float NarrowCardScale = 0.9f;

constexpr float SlideDelay = 0.5f;
constexpr float SlideSeconds = 0.5f;

/// Starts the node `rise` points above its place, and brings it home after a moment.
void slideIn(stage::Node& node, float rise) {
    // Both moves are relative, so the node ends where it stood, as long as nothing stops its
    // actions on the way. A negative rise starts below: buttonsAnimation passes -100 to bring the
    // buttons up from there.
    node.moveBy({0, rise});
    node.runAction(act::after(SlideDelay, act::moveBy(SlideSeconds, {0, -rise})));
}

stage::Progress* addClockRing(stage::Node& avatar, std::string_view frame, int zOrder) {
    auto* ring = stage::make<stage::Progress>(stage::SpriteFrameCache::current().get(frame),
                                              stage::Progress::Shape::Radial);
    // Mirrored from left to right, which also reverses the way the ring runs round the avatar.
    ring->setScale({-1, 1});
    ring->setPosition({22.5f, 22.5f});
    // Unseen until startClock fades in the rings of the current seat.
    ring->setOpacity(0);
    avatar.addChild(ring, zOrder);
    return ring;
}

} // namespace

GameScene::GameScene() {
    bind("super", super_);
    bind("buttons", buttons_);
    bind("AnimationParent", animationParent_);
    bind("choice_hole_card", choiceHoleCard_);
    bind("hand", hand_);
    bind("txt_bet", betText_);
    bind("btn_back", backButton_);
    bind("btn_settings", settingsButton_);
    bind("btnreplay", replayButton_);
    for (std::size_t code = 0; code < OperationCount; ++code) {
        bind(OperationButtons[code].name, operationButtons_[code]);
    }
    for (const char* label : {"chip_total", "chip_betting"}) {
        need<stage::Textual>(stage::format("super/betinfomation/%s", label));
    }
    for (unsigned seat = 0; seat < SeatCount; ++seat) {
        // The tutorial's table has fewer seats.
        if (seat < game().getMaxPlayerInGame()) {
            const std::string panel = stage::format("super/infor_%u", seat);
            // The numbers are those that configNodeInfor passes to child: 1 is the highlight, 2
            // the plate and 3 the first card. A change in one place needs the same change in the
            // other.
            for (const char* part : {"/#1", "/#3"}) {
                need(panel + part);
            }
            for (const std::string& part : common::partsOfPlate(panel + "/#2")) {
                need(part);
            }
        }
        // Needed for all SeatCount seats, even those that a smaller table leaves empty, while the
        // panels above are needed just for the seats in play.
        for (const char* result : {"rs_won_%u", "rs_lose_%u"}) {
            need<stage::Skeleton>("AnimationParent/" + stage::format(result, seat));
        }
    }
}

bool GameScene::init() {
    breadcrumb();
    if (!Layer::init()) {
        return false;
    }
    // The loops over the seats run to this number, so it has to be known before onNodeLoaded fills
    // the lists that they index.
    seatCount_ = game().getMaxPlayerInGame();
    ServiceUtils::getAds()->hideBannerAd();
    interstitialComponent_ = InterstitialAdComponent::create("scene_game");
    addComponent(interstitialComponent_);
    setKeyboardEnabled(true);
    return true;
}

bool GameScene::assignMember(std::string_view name, stage::Node& member) {
    // The base class fills the bound member first; before that, super_ could not be compared with
    // the node below.
    const bool taken = LayoutBinding::assignMember(name, member);
    if (&member == super_ || &member == animationParent_) {
        // Places on the table are reckoned from the size of super_: on a screen of 1600 by 900 the
        // pot lies at 800, 495.
        member.setContentSize(stage::visibleSize());
    }
    return taken;
}

void GameScene::onNodeLoaded() {
    breadcrumb();
    moveUIInsideSafeArea();
    configGame();
    configAds();
    configButtonsBet();
    configButtonsOther();
    configChipBetLabel();
    configNodeInfor();
    configCardLead();
    configChipFly();
    configCardTitleController();
    configAddTouchListener();
    configProgressTimer();
    configHand();
    drawResult();
    // Touches both rings of each seat, so configProgressTimer has to come before it.
    resetProgressTimer();
    onChangeLanguage();
    scheduleUpdate();
    checkAndStartGame();
    prepareForNewGame();
}

void GameScene::moveUIInsideSafeArea() {
    // With a margin of 40, btnpush on the left moves 40 points to the right and btnpushall on the
    // right moves 40 to the left.
    const stage::Vec2 inwards{common::safeSideMargin(), 0};
    for (std::size_t code = 0; code < OperationCount; ++code) {
        operationButtons_[code]->moveBy(OperationButtons[code].onTheLeft ? inwards : -inwards);
    }
    backButton_->moveBy(inwards);
    betText_->moveBy(inwards);
    settingsButton_->moveBy(-inwards);
}

void GameScene::configGame() {
    chipBetController_ = ChipBetController::create();
    clockLimit_ = turnSeconds();
    const stage::Size screen = stage::visibleSize();
    // A screen of 1200 by 900 has the shape 1.33 and gets cards at 0.9; one of 1600 by 900 has
    // 1.78 and keeps full size.
    cardScale_ = screen.width / screen.height < NarrowShape ? NarrowCardScale : 1;
}

void GameScene::configAds() {
    // The layout may come without this node, so it is looked up here and not bound in the
    // constructor.
    if (Node* bannerPlace = child("ads")) {
        bannerPlace->removeFromParent();
    }
}

void GameScene::configButtonsBet() {
    for (int code = 0; stage::Button * button : operationButtons_) {
        button->setTag(code);
        button->title().setTextColor(OperationTitleColor);
        // The code is captured by value. By reference, each button would look at a variable that
        // has moved on and is gone once the loop ends.
        wireTap(button, [this, code] { buttonBetTouchEventListenter(static_cast<PokerOperation>(code)); });
        ++code;
    }
}

void GameScene::configButtonsOther() {
    const auto wire = [this](stage::Button& button, Command command) {
        button.setTag(static_cast<int>(command));
        wireTap(&button, [this, command] { buttonOtherTouchEventListenter(command); });
    };
    wire(*backButton_, Command::Back);
    wire(*settingsButton_, Command::Settings);
    wire(*replayButton_, Command::Replay);
}

void GameScene::configChipBetLabel() {
    const Node* plate = super_->child("betinfomation");
    chipBetController_->setLabelChipTotal(plate->child<stage::Textual>("chip_total"));
    chipBetController_->setLabelChipBetting(plate->child<stage::Textual>("chip_betting"));
}

void GameScene::configNodeInfor() {
    for (unsigned seat = 0; seat < seatCount_; ++seat) {
        Node* panel = super_->child(stage::format("infor_%u", seat));
        panel->setScale(cardScale_);
        Node* plate = panel->child(2);
        // Added in seat order, so the index in seats_ is the seat number. The title controllers
        // and clock rings are added in the same order and are indexed the same way.
        seats_.push_back({.highlight = panel->child(1),
                          .plate = plate,
                          .avatar = common::avatarOf(*plate),
                          .firstCard = panel->child(3)});
    }
}

void GameScene::configCardLead() {
    deckSprite_ = stage::Sprite::ofFrame(game().trueName("poker_cards.png"));
    deckSprite_->setPosition(hangingFromTop(*deckSprite_));
    super_->addChild(deckSprite_, DeckZ);
    // A resumed hand finds the deck already in its place.
    if (game().getGameMode() != PokerGameMode::Resume) {
        slideIn(*deckSprite_, 100);
    }
}

void GameScene::configChipFly() {
    chipFly_ = ChipFly::create();
    // The node stands at the pot, away from the scene's origin, so flyChip and flyEndGame convert
    // world positions with fromWorld.
    chipFly_->setPosition(potPlace());
    super_->addChild(chipFly_, ChipsZ);
}

void GameScene::configCardTitleController() {
    for (unsigned seat = 0; seat < seatCount_; ++seat) {
        cardTitleControllers_.push_back(CardTitleController::create(seat, cardScale_, super_));
    }
}

void GameScene::configAddTouchListener() {
    auto* listener = stage::make<stage::TouchListener>();
    listener->began = [this](const stage::Touch& touch) { return configOnnTouchBegan(touch); };
    listener->moved = [this](const stage::Touch& touch) { configOnTouchMoving(touch); };
    listener->ended = [this](const stage::Touch& touch) { configOnTouchEnded(touch); };
    addListener(listener);
}

void GameScene::configProgressTimer() {
    for (const SeatPanel& seat : seats_) {
        clockRings_.push_back(addClockRing(*seat.avatar, "boder_0.png", -1));
        // Lies at Z 1, over the ring at -1, and is faded in just to RingBackOpacity, so the lower
        // ring shows through.
        clockRingBacks_.push_back(addClockRing(*seat.avatar, "boder_1.png", 1));
    }
}

void GameScene::configHand() {
    // Kept out of the layout until drawLastCard hangs it on the cover.
    hand_->removeFromParent();
}

void GameScene::drawResult() {
    constexpr unsigned MiddleCard = 2;
    for (unsigned seat = 0; seat < seatCount_; ++seat) {
        for (const bool won : {true, false}) {
            // cardPlace reads seats_ and the card scale, so both must be set by now. Index 2 puts
            // the animation 32 points to the right of the first card at scale 1.
            resultAnimation(seat, won).setPosition(cardPlace(seat, MiddleCard));
            resultAnimation(seat, won).setScale(cardScale_);
        }
    }
}

void GameScene::buttonsAnimation() {
    // The time is the delay plus the slide, 1 second in all, which is when the buttons have come
    // to rest.
    enterFor(*this, SlideDelay + SlideSeconds);
    for (stage::Button* button : operationButtons_) {
        slideIn(*button, -100);
    }
    slideIn(*replayButton_, -300);
}

} // namespace dizazavaz
