#pragma once

#include "platform/stage/app/Application.hpp"
#include "platform/stage/base/Geometry.hpp"
#include "qo/core/Task.hpp"

/// The kinds of screen by which the resources are chosen.
enum class ScreenKind { Measured = 0, Medium = 2, Large = 3 };

/// This build ships the large resources alone, whatever the screen.
ScreenKind getScreenSize();

/// Sets the engine up, starts the services and the first scene, and saves when the game goes to the
/// background.
class GameApplication : public stage::Application {
public:
    enum class ResourcesSize { Small, Medium, Large };

    static constexpr stage::Size DesignSize{480, 320};

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    void onShutDown() override;
    stage::WindowAttributes windowAttributes() const override;

private:
    static void registerLoaders();
    static void setImageKey();
    static ResourcesSize getResourcesSize();
    static void addSearchPath(ResourcesSize size);
    static void preloadImages();
    static void preloadAudios();
    static void initialize();

    qo::core::Task<> startUp();

    /// Until the services are up there is nothing to save.
    bool started_ = false;
};
