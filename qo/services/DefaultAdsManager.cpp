/*
 * Owns one slot for each ad format and fills the slots once the networks have started. The
 * constructor parses the configuration and makes the slots empty, initialize() puts the configured
 * ads into them, and the getters hand out the slots themselves. Banner formats and full-screen
 * formats are kept in separate maps, because their slots have different types.
 */
#include "qo/services/DefaultAdsManager.hpp"

#include "qo/ads/Capper.hpp"
#include "qo/core/Logger.hpp"
#include "qo/services/AdsConfig.hpp"
#include "qo/services/LazyBannerAd.hpp"
#include "qo/services/LazyFullScreenAd.hpp"

#include <array>

namespace qo::services {

using ads::AdFormat;

namespace {

constexpr float SecondsBetweenShows = 0.1f;
constexpr std::array BannerFormats{AdFormat::Banner, AdFormat::Rectangle};
constexpr std::array FullScreenFormats{AdFormat::AppOpen, AdFormat::Interstitial,
                                       AdFormat::RewardedInterstitial, AdFormat::Rewarded};

// Creates the ad and puts it into the slot if it is of the kind the slot takes; otherwise the slot
// stays as it was. Anything thrown is logged and goes no further, so the remaining formats still
// get their turn.
template <class Ad>
void fill(auto& slot, AdsConfig& config, AdFormat format) {
    try {
        if (auto ad = std::dynamic_pointer_cast<Ad>(config.createAd(format))) {
            slot.setAd(std::move(ad));
        }
    } catch (...) {
        core::logDropped(std::current_exception());
    }
}

} // namespace

DefaultAdsManager::DefaultAdsManager(const std::string& configuration)
    : config_(AdsConfig::parse(configuration)) {
    for (const AdFormat format : BannerFormats) {
        bannerAds_[format] = std::make_shared<LazyBannerAd>();
    }
    // One capper is shared by the four full-screen slots, so they do not each count the pause
    // between shows for themselves.
    const auto capper = std::make_shared<ads::Capper>(SecondsBetweenShows);
    for (const AdFormat format : FullScreenFormats) {
        fullScreenAds_[format] = std::make_shared<LazyFullScreenAd>(capper);
    }
}

core::Task<bool> DefaultAdsManager::initialize() {
    // Taken before the wait, as the manager may be destroyed while the networks start. After the
    // wait no member may be touched until this has been checked.
    const auto alive = lifetime_.watch();
    co_await config_->initialize();
    if (!alive) {
        co_return false;
    }
    for (const AdFormat format : BannerFormats) {
        initializeBannerAd(format);
    }
    for (const AdFormat format : FullScreenFormats) {
        initializeFullScreenAd(format);
    }
    co_return true;
}

void DefaultAdsManager::initializeBannerAd(AdFormat format) {
    // at() finds a slot for both banner formats, because the constructor went through the same
    // list. A format added to the enumeration has to be added to one of the lists as well.
    fill<ads::IBannerAd>(*bannerAds_.at(format), *config_, format);
}

void DefaultAdsManager::initializeFullScreenAd(AdFormat format) {
    fill<ads::IFullScreenAd>(*fullScreenAds_.at(format), *config_, format);
}

void DefaultAdsManager::addTestDevice(const std::string& hash) {
    config_->addTestDevice(hash);
}

void DefaultAdsManager::openTestSuite() {
    config_->openTestSuite(ads::AdNetwork::AdMob);
}

// Gives the slot and not the ad inside it, so the pointer is not null even before initialize(),
// and whoever took it early need not ask again once the slot is filled. The other getters work the
// same way.
std::shared_ptr<ads::IBannerAd> DefaultAdsManager::getBannerAd() const {
    return bannerAds_.at(AdFormat::Banner);
}

std::shared_ptr<ads::IBannerAd> DefaultAdsManager::getRectangleAd() const {
    return bannerAds_.at(AdFormat::Rectangle);
}

std::shared_ptr<ads::IFullScreenAd> DefaultAdsManager::getAppOpenAd() const {
    return fullScreenAds_.at(AdFormat::AppOpen);
}

std::shared_ptr<ads::IFullScreenAd> DefaultAdsManager::getInterstitialAd() const {
    return fullScreenAds_.at(AdFormat::Interstitial);
}

std::shared_ptr<ads::IFullScreenAd> DefaultAdsManager::getRewardedInterstitialAd() const {
    return fullScreenAds_.at(AdFormat::RewardedInterstitial);
}

std::shared_ptr<ads::IFullScreenAd> DefaultAdsManager::getRewardedAd() const {
    return fullScreenAds_.at(AdFormat::Rewarded);
}

} // namespace qo::services
