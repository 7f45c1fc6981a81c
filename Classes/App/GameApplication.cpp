/*
 * Drives the game from launch to shut-down. onLaunch does the set-up that needs no waiting, then
 * starts the coroutine startUp, which waits for the services, runs initialize, sets started_ and
 * shows the first scene. The background and foreground handlers do nothing until started_ is set.
 * One saves and pauses, and the other resumes the same parts in reverse order.
 */
#include "Classes/App/GameApplication.hpp"

#include "Classes/App/LauchScene.hpp"
#include "Classes/Game/Manager/AppRateManager.hpp"
#include "Classes/Game/Manager/DailyTaskManager.hpp"
#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Manager/SpinnerManager.hpp"
#include "Classes/Game/Service/NotificationAgent.hpp"
#include "Classes/Game/Service/ServiceUtils.hpp"
#include "platform/stage/app/Engine.hpp"
#include "platform/stage/audio/Audio.hpp"
#include "platform/stage/base/WallClock.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "platform/stage/storage/SettingsStore.hpp"
#include "qo/core/NoAwait.hpp"
#include "rules/core/Random.hpp"
#include "rules/poker/PokerCardsManager.hpp"

using namespace dizazavaz;

namespace {

/// One commit, or a hand could be stored without the task counts that it has earned.
void saveProgress() {
    // Has to be a named local declared ahead of the saves: its lifetime then spans all three,
    // where a temporary would end at once.
    const stage::SettingsStore::JoinedFlush together;
    DailyTaskManager::getInstance()->saveData();
    SpinnerManager::getInstance()->saveData();
    GameManager::getInstance()->saveGame();
}

} // namespace

bool GameApplication::onLaunch() {
    stage::Engine::current().setFrameInterval(1.0f / 60);
    stage::Screen::current().setDesignResolution(DesignSize, stage::FitPolicy::FixedHeight);
    qo::core::PluginManager::initializePlugins();
    registerLoaders();
    setImageKey();
    // Comes before decodeAhead and the preloads, which name their files without folders.
    addSearchPath(getResourcesSize());
    LauchScene::decodeAhead();
    preloadImages();
    preloadAudios();
    engine::core::Random::seed48(std::chrono::system_clock::to_time_t(stage::WallClock::now()));
    // Not awaited, so onLaunch may return while the services are still starting.
    qo::core::noAwait(startUp());
    return true;
}

qo::core::Task<> GameApplication::startUp() {
    co_await ServiceUtils::initializeAll();
    initialize();
    started_ = true;
    stage::SceneManager::current().show(LauchScene::createScene());
}

void GameApplication::initialize() {
    NotificationAgent::getInstance()->initialize();
    NotificationAgent::getInstance()->notification();
    AppRateManager::getInstance()->initialize();
}

void GameApplication::onBackground() {
    if (started_) {
        saveProgress();
        stage::Audio::current().pauseMusic();
        stage::Engine::current().stopAnimation();
        stage::Engine::current().pause();
    }
}

void GameApplication::onForeground() {
    if (started_) {
        GameManager::getInstance()->gameSaveStatus(/*saved=*/false, /*onlyWhileChoosing=*/true);
        stage::Engine::current().resume();
        stage::Engine::current().startAnimation();
        stage::Audio::current().resumeMusic();
    }
}

void GameApplication::onShutDown() {
    // Cleared first, so that a later background or foreground call does nothing instead of
    // reaching for the released singletons.
    started_ = false;
    releaseSingletons();
    engine::poker::PokerCardsManager::resetInstance();
    qo::core::PluginManager::shutDown();
}

stage::WindowAttributes GameApplication::windowAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}
