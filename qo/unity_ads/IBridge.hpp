#pragma once

#include "qo/ads/IBannerAd.hpp"
#include "qo/ads/IFullScreenAd.hpp"
#include "qo/core/IPlugin.hpp"

#include <memory>

namespace qo::unity_ads {

/// Any other code reaches the Java side as it is.
enum class BannerAdSize : std::int32_t { Banner = 0 };

/// There is one banner and one full-screen ad per id. `destroy` destroys the banners, and leaves the others
/// to their holders.
class IBridge : public virtual core::IPlugin {
public:
    static constexpr auto PluginName = "UnityAds";
    static std::shared_ptr<IBridge> create(core::IMessageBridge& bridge, core::ILogger& logger,
                                           const Destroyer& destroyer);

    virtual core::Task<bool> initialize(const std::string& gameId, bool testModeEnabled) = 0;
    virtual void setDebugModeEnabled(bool enabled) = 0;

    /// Null if the Java side refuses.
    virtual std::shared_ptr<ads::IBannerAd> createBannerAd(const std::string& adId, BannerAdSize size) = 0;
    virtual std::shared_ptr<ads::IFullScreenAd> createInterstitialAd(const std::string& adId) = 0;
    virtual std::shared_ptr<ads::IFullScreenAd> createRewardedAd(const std::string& adId) = 0;
};

} // namespace qo::unity_ads
