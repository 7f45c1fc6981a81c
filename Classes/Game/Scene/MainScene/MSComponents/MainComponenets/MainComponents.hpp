#pragma once

#include "Classes/Game/Common/LayoutClass.hpp"
#include "Classes/Game/Common/Taps.hpp"
#include "platform/stage/scene/Layer.hpp"

#include <array>

namespace stage {
class Button;
class Skeleton;
class Sprite;
} // namespace stage

namespace dizazavaz {

class RewardedVideoAdComponent;
class Spin;

/// The home screen's menu: the logo, the buttons and what they open. From a tap on play until the question
/// that follows is answered, or until it has slid back, it takes no taps.
class MainComponents : public LayoutClass<MainComponents, stage::Layer>, public Entrance {
public:
    using Callback = std::function<void()>;

    MainComponents();

    bool init() override;
    void onNodeLoaded() override;
    void onEnter() override;

    /// Slides everything off the screen, or back.
    void onVisible(bool visible);

    /// Brings in the buttons along the edges, once the logo has had its moment.
    void showMenu();

    void onChangeLanguage();
    void configButtonTask();
    void configButtonGift();

    /// False while it waits for a popup, the spin strip, the stake chooser or the answer to a question.
    bool isIdle() const { return takesTaps() && !isPaused(); }

    void setUpdateInfoCallback(Callback callback) { updateInfo_ = std::move(callback); }
    const Callback& getUpdateInfoCallback() const { return updateInfo_; }
    void setPlayCallback(Callback callback) { play_ = std::move(callback); }
    const Callback& getPlayCallback() const { return play_; }
    void setCbChangeLanguage(Callback callback) { languageChanged_ = std::move(callback); }
    const Callback& getCbChangeLanguage() const { return languageChanged_; }

private:
    enum class Tag {
        Leaderboard = 1,
        Rate,
        MoreGames,
        Rules,
        Settings,
        Menu,
        Gift,
        Task,
        Spin,
        Social,
        Play,
        Shop,
        FreeChips
    };
    static constexpr auto ButtonCount = static_cast<std::size_t>(Tag::FreeChips);

    struct Command {
        Tag tag;
        const char* member;
        const char* clickLabel;
        void (MainComponents::*action)();
    };
    static const std::array<Command, ButtonCount> Commands;

    static std::size_t indexOf(Tag tag) { return static_cast<std::size_t>(tag) - 1; }
    stage::Button& button(Tag tag) const { return *buttons_[indexOf(tag)]; }

    // MainComponents.cpp: set-up and motion
    void configButtons();
    void configSafeArea();
    void animations();
    void moveComponentsVertical();
    static void moveComponentsHorizontal();
    void moveBottomRow(float distance, float seconds);
    static void onMove(Node& node, stage::Vec2 delta, float seconds);
    void completeEntrance();
    void schedulePause();
    void cbMenu(bool open);
    void buttonEnded(const Command& command);

    // MainComponentsCommands.cpp: the buttons that stay on the home screen
    void updateInfo() const;
    void toggleSideMenu();
    void cbSettings();
    void cbTutorial();
    void cbGift();
    void cbTask();
    void cbShop();
    void cbSpin();
    void cbRate();
    void cbLeaderbroad();
    void cbMoreGame();
    void cbFacebook();
    void cbFreeChip();
    void onFreeChipVideo(bool watched);

    // MainComponentsPlay.cpp: the ways to the table
    void configFirstTimeToPlay();
    void confirmFirstTimeToPlay();
    void cbPlay();
    void confirmContinueLastGame();
    void continueLastGame();
    void playNewGame();
    void supportOutOfChip();

    std::array<stage::Button*, ButtonCount> buttons_{};
    stage::Sprite* playPicture_ = nullptr;
    stage::Sprite* giftPicture_ = nullptr;
    stage::Sprite* taskPicture_ = nullptr;
    stage::Skeleton* logo_ = nullptr;
    Spin* spin_ = nullptr;
    RewardedVideoAdComponent* video_ = nullptr;

    Callback updateInfo_;
    Callback play_;
    Callback languageChanged_;

    bool menuVisible_ = true;
    bool sideMenuOpen_ = false;
};

} // namespace dizazavaz
