#pragma once

#include "Classes/Game/Common/LayoutClass.hpp"
#include "platform/stage/render/ColorLayer.hpp"
#include "platform/stage/scene/Scene.hpp"

namespace dizazavaz {

/// The first scene: the logo, until the cards of the chosen style are ready.
class LauchScene : public Creatable<LauchScene, stage::ColorLayer> {
public:
    static stage::Scene* createScene();

    /// Starts decoding the pictures that the scene shows first, on workers, so that they are ready by the
    /// time the services have started and the scene is made.
    static void decodeAhead();

    bool init() override;

private:
    void drawBackground();
    void drawLogo();
    void check(float seconds);
    void lauchGame(float seconds);
    static void autoLoginLeaderbroad();
};

} // namespace dizazavaz
