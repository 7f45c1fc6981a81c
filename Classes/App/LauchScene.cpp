/*
 * Shows a background and an animated logo until the card pictures are there, then enters the main
 * scene. decodeAhead can run well before createScene, and starts on files that drawBackground and
 * drawLogo use later. init draws both and starts a one-second timer, which runs check until it
 * finds its two cards and calls lauchGame.
 */
#include "Classes/App/LauchScene.hpp"

#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Common/Preferences.hpp"
#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Scene/MainScene/MainScene.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "Classes/Game/Service/Play/IPlayManager.hpp"
#include "platform/stage/audio/Audio.hpp"
#include "platform/stage/layout/LayoutReader.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/render/SpriteFrameCache.hpp"
#include "platform/stage/render/TextureCache.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "platform/stage/skeleton/Skeleton.hpp"
#include "platform/stage/storage/SettingsStore.hpp"
#include "qo/core/NoAwait.hpp"
#include "qo/core/ServiceLocator.hpp"

namespace dizazavaz {
namespace {

constexpr auto CheckTimer = "check";
// Shared by decodeAhead and the drawing methods, so that what is decoded early is what is shown.
constexpr auto BackgroundFile = "BG_menu.jpg";
constexpr auto LogoFile = "logo_brusk.json";
constexpr auto LogoAtlasFile = "logo_brusk.atlas";

} // namespace

void LauchScene::decodeAhead() {
    stage::TextureCache::current().load(BackgroundFile, stage::TextureCache::Decoding::Ahead);
    stage::Skeleton::decodeAhead(LogoAtlasFile);
}

stage::Scene* LauchScene::createScene() {
    return stage::make<stage::Scene>(create());
}

bool LauchScene::init() {
    breadcrumb();
    setOpacity(stage::Opaque);
    common::applyVolumes();
    drawBackground();
    drawLogo();
    schedule(CheckTimer, stage::Timing::every(1), [this](float seconds) { check(seconds); });
    autoLoginLeaderbroad();
    return true;
}

void LauchScene::drawBackground() {
    auto* background = stage::Sprite::ofFile(BackgroundFile);
    background->setPosition(contentSize().center());
    background->setScale(1.3f);
    addChild(background);
}

void LauchScene::drawLogo() {
    auto* logo = stage::Skeleton::ofFiles(LogoFile, LogoAtlasFile);
    logo->play(0, "light", /*loop=*/true);
    logo->setSkin(languages().getText("mainscene_logo"));
    logo->setScale(0.15f);
    logo->setPosition(contentSize().at({0.5f, 0.85f}));
    addChild(logo, 1);
}

void LauchScene::check(float seconds) {
    const auto isReady = [](const char* card) {
        return stage::SpriteFrameCache::current().find(GameManager::getInstance()->trueName(card)) != nullptr;
    };
    // These two cards stand for the whole deck. Both have to be found in the same tick, or the
    // timer tries again a second later.
    if (isReady("1-1.png") && isReady("10-4.png")) {
        // Stopped before the scene changes, or a further tick could enter the main scene again.
        unschedule(CheckTimer);
        lauchGame(seconds);
    }
}

void LauchScene::lauchGame(float) {
    breadcrumb();
    MainScene::enter();
}

void LauchScene::autoLoginLeaderbroad() {
    // Logs in only if the setting is on, and does not wait for the result, so a slow login holds
    // up neither init nor the timer.
    if (stage::SettingsStore::current().getBool(common::AutoLoginKey)) {
        qo::core::noAwait(qo::core::ServiceLocator::resolve<IPlayManager>()->logIn());
    }
}

} // namespace dizazavaz
