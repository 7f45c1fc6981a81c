/*
 * The contract for showing Facebook ads: callers get a bridge from `create`, hold it as this
 * abstract type and ask it for ads, each named by an ad id. Banner and native ads share one handle
 * type, interstitial and rewarded ads another, so code that shows an ad need not know which kind
 * it has.
 */
#pragma once

#include "qo/ads/IBannerAd.hpp"
#include "qo/ads/IFullScreenAd.hpp"
#include "qo/ads/NativeAdLayout.hpp"
#include "qo/core/IPlugin.hpp"

#include <memory>

namespace qo::facebook_ads {

/// Any other code reaches the Java side as it is.
enum class BannerAdSize : std::int32_t { Banner = 0, Rectangle = 3 };

using ads::NativeAdLayout;

/// Keeps and destroys its ads as `ad_mob::IBridge` does.
class IBridge : public virtual core::IPlugin {
public:
    static constexpr auto PluginName = "FacebookAds";
    static std::shared_ptr<IBridge> create(core::IMessageBridge& bridge, core::ILogger& logger,
                                           const Destroyer& destroyer);

    // The answer comes through the task, not on return.
    virtual core::Task<bool> initialize() = 0;

    virtual std::string getTestDeviceHash() const = 0;
    virtual void addTestDevice(const std::string& hash) = 0;
    virtual void clearTestDevices() = 0;

    virtual std::shared_ptr<ads::IBannerAd> createBannerAd(const std::string& adId, BannerAdSize size) = 0;
    virtual std::shared_ptr<ads::IBannerAd>
    createNativeAd(const std::string& adId, const std::string& layoutName, const NativeAdLayout& layout) = 0;
    virtual std::shared_ptr<ads::IFullScreenAd> createInterstitialAd(const std::string& adId) = 0;
    virtual std::shared_ptr<ads::IFullScreenAd> createRewardedAd(const std::string& adId) = 0;
};

} // namespace qo::facebook_ads
