#pragma once

#include "qo/ads/IBannerAd.hpp"
#include "qo/ads/IFullScreenAd.hpp"
#include "qo/core/IPlugin.hpp"

#include <memory>

namespace qo::iron_source {

/// Any other code reaches the Java side as it is.
enum class BannerAdSize : std::int32_t { Banner = 0, Rectangle = 2 };

/// There is one ad of each kind: until it is destroyed, it is the answer for every id. `destroy` leaves the
/// ads to their holders.
class IBridge : public virtual core::IPlugin {
public:
    static constexpr auto PluginName = "IronSource";
    static std::shared_ptr<IBridge> create(core::IMessageBridge& bridge, core::ILogger& logger,
                                           const Destroyer& destroyer);

    virtual core::Task<bool> initialize(const std::string& appKey) = 0;

    /// Null if the Java side refuses.
    virtual std::shared_ptr<ads::IBannerAd> createBannerAd(const std::string& adId, BannerAdSize size) = 0;
    virtual std::shared_ptr<ads::IFullScreenAd> createInterstitialAd(const std::string& adId) = 0;
    virtual std::shared_ptr<ads::IFullScreenAd> createRewardedAd(const std::string& adId) = 0;
};

} // namespace qo::iron_source
