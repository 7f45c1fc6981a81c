#pragma once

#include "Classes/Game/Common/LayoutClass.hpp"
#include "Classes/Game/Common/Taps.hpp"
#include "Classes/Game/Manager/Stakes.hpp"
#include "platform/stage/scene/Layer.hpp"

namespace stage {
class Button;
class Layout;
class Sprite;
class Widget;
} // namespace stage

namespace dizazavaz {

class InterstitialAdComponent;

/// The stake chooser: a row of tournament panels, of which the selected one stands out and offers its stakes.
/// It takes taps once every panel has come to rest.
class Tournaments : public LayoutClass<Tournaments, stage::Layer>, public Entrance {
public:
    using Callback = std::function<void()>;

    Tournaments();

    bool init() override;
    void onNodeLoaded() override;

    /// Slides in or out. While it is shown it has its parent's keys.
    void onVisible(bool shown);
    void onChangeLanguage();

    void setBackCallback(Callback callback) { back_ = std::move(callback); }
    const Callback& getBackCallback() const { return back_; }

private:
    void onKeyReleased(stage::KeyEvent& event) override;

    void buttonsConfig();
    void buttonsComponentsTitleContig();
    void buttonsComponentsConfig();
    void animations();
    void onKeyReleaseConfig(bool shown);

    void scheduleFirstTime();
    void schedulePause();
    void configChoicedButton(stage::Button* choice);

    float getPositionXByIndex(int index) const;
    /// Where the panel belongs now. Every move aims there, so that no run of quick taps can strand it.
    stage::Vec2 placeOf(const stage::Button& panel) const;
    void settle(stage::Button& panel);
    stage::Button& stakeButton(int stakeIndex) const;

    void buttonsListener(stage::Button& panel);
    void buttonsComponentsListener(int stakeIndex);
    void goBack();
    void playFor(ChipType stake);
    void openGameScene();

    stage::Layout* dim_ = nullptr;
    stage::Sprite* title_ = nullptr;
    std::array<stage::Button*, TournamentCount> panels_{};
    stage::Button* selected_ = nullptr;
    InterstitialAdComponent* interstitial_ = nullptr;
    Callback back_;
    bool visible_ = false;
};

} // namespace dizazavaz
