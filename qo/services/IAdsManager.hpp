#pragma once

#include "qo/ads/IBannerAd.hpp"
#include "qo/ads/IFullScreenAd.hpp"

#include <memory>

namespace qo::services {

/// One slot for each format. A getter always returns the same slot, whether or not it holds an ad yet.
/// Banners are placed in the engine's coordinates.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    virtual void addTestDevice(const std::string& hash) = 0;
    virtual void openTestSuite() = 0;

    virtual std::shared_ptr<ads::IBannerAd> getBannerAd() const = 0;
    virtual std::shared_ptr<ads::IBannerAd> getRectangleAd() const = 0;
    virtual std::shared_ptr<ads::IFullScreenAd> getAppOpenAd() const = 0;
    virtual std::shared_ptr<ads::IFullScreenAd> getInterstitialAd() const = 0;
    virtual std::shared_ptr<ads::IFullScreenAd> getRewardedInterstitialAd() const = 0;
    virtual std::shared_ptr<ads::IFullScreenAd> getRewardedAd() const = 0;
};

} // namespace qo::services
