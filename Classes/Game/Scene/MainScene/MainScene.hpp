#pragma once

#include "Classes/Game/Common/LayoutClass.hpp"
#include "platform/stage/scene/Layer.hpp"

namespace stage {
class Scene;
}

namespace dizazavaz {

class MainComponents;
class Tournaments;

/// The home screen: the menu or the stake chooser, and the user's name and chips beside either.
class MainScene : public LayoutClass<MainScene, stage::Layer> {
public:
    MainScene();

    /// Null when its layout is damaged.
    static stage::Scene* createScene();

    /// Shows the home screen. Nothing can go on without it: when it cannot be built, the game says so, and
    /// ends as when its window is closed, saving on the way.
    static void enter(float fadeSeconds = 0);

    bool init() override;
    void onNodeLoaded() override;
    void onEnter() override;

    void updateInfomation();
    void configInfoNode(bool large);
    void cbChangeLanguage();
    void confirmExit();
    static void cbExit();

private:
    void onKeyReleased(stage::KeyEvent& event) override;

    void configComponentsLayers();
    void configInfo();
    void showChooser(bool shown);

    Tournaments* chooser_ = nullptr;
    MainComponents* menu_ = nullptr;
    Node* info_ = nullptr;
};

} // namespace dizazavaz
