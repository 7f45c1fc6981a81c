#pragma once

#include "qo/ads/AdFormat.hpp"
#include "qo/core/Lifetime.hpp"
#include "qo/services/IAdsManager.hpp"

#include <map>

namespace qo::services {

class AdsConfig;
class LazyBannerAd;
class LazyFullScreenAd;

class DefaultAdsManager final : public IAdsManager {
public:
    /// Throws a `nlohmann::json::exception` if the text is no ads configuration (see `AdsConfig`).
    explicit DefaultAdsManager(const std::string& configuration);

    /// Starts the networks, and then fills the slots, which begin to load. A network or a slot that throws is
    /// logged and left out. False only if the manager was released meanwhile.
    core::Task<bool> initialize();

    void addTestDevice(const std::string& hash) override;
    void openTestSuite() override;

    std::shared_ptr<ads::IBannerAd> getBannerAd() const override;
    std::shared_ptr<ads::IBannerAd> getRectangleAd() const override;
    std::shared_ptr<ads::IFullScreenAd> getAppOpenAd() const override;
    std::shared_ptr<ads::IFullScreenAd> getInterstitialAd() const override;
    std::shared_ptr<ads::IFullScreenAd> getRewardedInterstitialAd() const override;
    std::shared_ptr<ads::IFullScreenAd> getRewardedAd() const override;

private:
    void initializeBannerAd(ads::AdFormat format);
    void initializeFullScreenAd(ads::AdFormat format);

    std::shared_ptr<AdsConfig> config_;
    std::map<ads::AdFormat, std::shared_ptr<LazyBannerAd>> bannerAds_;
    std::map<ads::AdFormat, std::shared_ptr<LazyFullScreenAd>> fullScreenAds_;
    core::Lifetime lifetime_;
};

} // namespace qo::services
