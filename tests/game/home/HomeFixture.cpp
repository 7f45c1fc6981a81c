/*
 * Carries out what the home screen's tests share: launching with a prepared store, tapping with
 * time to settle, drawing real frames, and reading the screen, the analytics and the player's
 * chips. Most helpers step the game through GameFixture without drawing. drawFrame is the
 * exception, as it gives the decoding threads real time before each frame.
 */
#include "tests/game/home/HomeFixture.hpp"

#include "Classes/Game/Popup/PopupConfirm/PopupConfirmExit.hpp"
#include "Classes/Game/Service/Ads/AdsInterface.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "platform/stage/render/TextureCache.hpp"
#include "qo/core/ServiceLocator.hpp"

#include <chrono>
#include <thread>

namespace support {
namespace {

constexpr double PatientSeconds = 60;

// Shows nothing and has no banners, so ads take no room and no time in a test.
class InstantAds final : public dizazavaz::AdsInterface {
public:
    explicit InstantAds(qo::ads::AdResult result) : result_(result) {}

    qo::core::Task<bool> initialize() override { co_return true; }
    void destroy() override {}

    void showBannerAd(stage::Vec2, stage::Vec2) override {}
    void showRectBannerAd(stage::Vec2, stage::Vec2) override {}
    void hideBannerAd() override {}
    void hideRectBannerAd() override {}
    bool hasBannerAd() const override { return false; }
    bool hasRectBannerAd() const override { return false; }
    stage::Size getBannerAdSize() const override { return {}; }
    stage::Size getRectBannerAdSize() const override { return {}; }

    // The callback runs inside the call, before it returns, so the caller must be ready for its
    // result at once.
    void showInterstitialAd(AdCallback callback) override { callback(result_); }
    void showRewardedVideoAd(AdCallback callback) override { callback(result_); }

private:
    qo::ads::AdResult result_;
};

constexpr float Settling = 1.5f;

} // namespace

void HomeFixture::begin(const Keys& keys) {
    store(keys);
    launchToMenu();
}

void HomeFixture::endAdsWith(qo::ads::AdResult result) {
    qo::core::ServiceLocator::provide<dizazavaz::AdsInterface>(std::make_shared<InstantAds>(result));
}

void HomeFixture::tapAndWait(std::string_view name) {
    tap(name);
    advance(Settling);
}

void HomeFixture::backAndWait() {
    pressBack();
    advance(Settling);
}

void HomeFixture::drawFrame() {
    // However slow the workers are here, under a sanitizer or on a loaded machine, what waits for its
    // pictures is shown once they are decoded, never at the player's bound.
    if (stage::TextureCache* const cache = stage::TextureCache::currentIfAny();
        cache != nullptr && cache->policy().mostWaitForPicturesSeconds < PatientSeconds) {
        stage::ResidencyPolicy patient = cache->policy();
        patient.mostWaitForPicturesSeconds = PatientSeconds;
        cache->setPolicy(patient);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    engine().runFrame(Frame, stage::Engine::Output::Drawn);
}

std::size_t HomeFixture::takeEvents(std::string_view text) {
    // This takes all the logged events, and those without the text are dropped. A later call for
    // another text cannot find them, so one call has to serve each stretch of a test.
    std::vector<std::string> events = host.takeTexts("*LogEvent");
    std::erase_if(events, [text](const std::string& event) { return event.find(text) == std::string::npos; });
    return events.size();
}

bool HomeFixture::says(const std::string& key, const std::vector<std::string>& arguments) {
    return shows(dizazavaz::languages().getText(key, arguments));
}

bool HomeFixture::asksToExit() {
    return find<dizazavaz::PopupConfirmExit>() != nullptr;
}

stage::Rect HomeFixture::boxOf(const stage::Node& node) {
    // The upright box around the node's content in world space, also when the node is turned or
    // scaled.
    return node.toWorldTransform().bounds(node.contentRect());
}

dizazavaz::ChipType HomeFixture::chips() {
    return dizazavaz::PlayerManager::getInstance()->getPlayerData(dizazavaz::UserSeat).chip;
}

} // namespace support
