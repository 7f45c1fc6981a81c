#pragma once

#include "Classes/Game/Common/LayoutClass.hpp"
#include "Classes/Game/Common/Taps.hpp"
#include "Classes/Game/Manager/SpinnerManager.hpp"
#include "Classes/Game/Scene/MainScene/MSComponents/Spin/Prizes.hpp"
#include "platform/stage/scene/Layer.hpp"

namespace stage {
class BitmapLabel;
class Button;
class Sprite;
class Text;
} // namespace stage

namespace dizazavaz {

class RewardedVideoAdComponent;

/// The lucky spin: an endless strip of prizes behind a round window. Closed, it is an ornament of the menu
/// that turns by itself; open, it fills the screen and a swipe spins it for a key, once it has arrived.
class Spin : public LayoutClass<Spin, stage::Layer>, public Entrance {
public:
    using Callback = std::function<void()>;

    Spin();

    bool init() override;
    void onNodeLoaded() override;

    void onOpen();

    /// Whether it can be spun or closed: it is open, and neither a spin nor a change of prizes is under way.
    bool isReady() const { return state_ == State::Ready; }

    /// The cell in the window.
    std::size_t getCurrentPrizeId() const;

    /// Runs when a prize has been paid.
    void setAfterSpinCallback(Callback callback) { afterSpin_ = std::move(callback); }
    const Callback& getAfterSpinCallback() const { return afterSpin_; }

    /// Runs when the strip closes.
    void setResumeCallback(Callback callback) { resume_ = std::move(callback); }
    const Callback& getResumeCallback() const { return resume_; }

private:
    enum class State { Closed, Ready, Spinning, ShowingPrize, ChangingPrizes };

    static constexpr float CellHeight = 60;
    static constexpr float StripLength = CellHeight * PrizeCount;
    static constexpr float StepSeconds = 0.01f;
    static constexpr int FrontZ = 100;

    static SpinnerManager& spinner() { return *SpinnerManager::getInstance(); }

    // Spin.cpp: set-up, opening, closing and the keys
    void onKeyReleased(stage::KeyEvent& event) override;
    void configPrizeList(bool jackpot) { prizes_ = prizeList(jackpot); }
    Node* drawClippingNode();
    void drawPrize(Node& window);
    static stage::Sprite* drawPrizeBackground();
    static stage::BitmapLabel* drawPrizeNumber(int value);
    void configButtons();
    void configConfirm();
    void configPrizeValues();
    void configTouches();
    void onClose();
    void showControls(bool shown);
    void moveToOpen();
    void moveToClose();
    void keyUpdate();
    void noKey();
    void cbFreeKey();
    void onFreeKeyVideo(bool watched);

    // SpinMotion.cpp: the turning strip
    void startMainEffect();
    void mainEffect();
    void cancleMainEffect();
    static stage::ActionPtr blinkTwice();
    bool configOnnTouchBegan();
    void configOnTouchMoving(const stage::Touch& touch);
    void configOnTouchEnded(const stage::Touch& touch);
    bool isContain(stage::Vec2 location) const;
    void startSpin(int direction);
    float distanceTo(std::size_t target) const;
    float restingDistance(float about) const;
    void step(float seconds);
    void settle(float seconds);
    void movePrizeNodes(float distance);
    void stickAnimation(float distance);
    void updateStick();
    void winning(bool fast);
    void particle(float degrees);

    // SpinPrize.cpp: the prize and the jackpot
    void spinCompleted();
    void pay(int prize);
    Node* raisePrizeLabel(std::size_t id);
    void prizeBackgroundStatus(bool shown);
    void jackpotUpdate();
    void jackpotInfo(bool shown);
    void checkAndConfigJackPot();
    void configSpritesJackPot();
    void configPrizeLabelJackPot();
    void jackpotLabelChange(int step);

    stage::Sprite* background_ = nullptr;
    stage::Sprite* shade_ = nullptr;
    stage::Sprite* border_ = nullptr;
    stage::Sprite* leftStick_ = nullptr;
    stage::Sprite* rightStick_ = nullptr;
    stage::Sprite* wind_ = nullptr;
    stage::Sprite* keyPicture_ = nullptr;
    stage::Text* keyCount_ = nullptr;
    stage::Button* backButton_ = nullptr;
    stage::Button* videoButton_ = nullptr;
    Node* wheel_ = nullptr;
    Node* windowHolder_ = nullptr;
    Node* backdrop_ = nullptr;
    Node* hint_ = nullptr;
    Node* jackpotBanner_ = nullptr;
    Node* keyGroup_ = nullptr;
    Node* noKeyPanel_ = nullptr;
    Node* noKeyMessage_ = nullptr;
    std::array<stage::Sprite*, SpinnerManager::SpinsBeforeJackpot> checkBoxes_{};

    std::array<stage::Sprite*, PrizeCount> cells_{};
    std::array<stage::BitmapLabel*, PrizeCount> numbers_{};
    RewardedVideoAdComponent* video_ = nullptr;

    Callback afterSpin_;
    Callback resume_;

    PrizeList prizes_{};
    State state_ = State::Closed;
    float speed_ = 0;    ///< In points a second.
    int direction_ = -1; ///< 1 is up.
    bool revealPending_ = false;
    bool held_ = false; ///< By a finger.
    bool jackpotMode_ = false;
};

} // namespace dizazavaz
