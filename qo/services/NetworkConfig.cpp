/*
 * Binds each known ad network to the bridge that drives it. parse() picks a class by the entry's
 * "network", and that class reads the settings its bridge needs to start. The NetworkConfig
 * template then creates the bridge, calls startBridge(), and sends requests for ads to
 * createBridgeAd() while there is a bridge. Formats that a network does not offer end in
 * createNullAd(), so callers get an ad with the right interface in either case.
 */
#include "qo/services/NetworkConfig.hpp"

#include "qo/ad_mob/IBridge.hpp"
#include "qo/ads/NullBannerAd.hpp"
#include "qo/ads/NullFullScreenAd.hpp"
#include "qo/app_lovin/IBridge.hpp"
#include "qo/facebook_ads/IBridge.hpp"
#include "qo/iron_source/IBridge.hpp"
#include "qo/services/AdsConfigUtils.hpp"
#include "qo/unity_ads/IBridge.hpp"
#include "qo/vungle/IBridge.hpp"

#include <nlohmann/json.hpp>

namespace qo::services {
namespace {

using ads::AdFormat;
using ads::AdNetwork;
using nlohmann::json;
using Ad = std::shared_ptr<ads::IAd>;

// In seconds, for entries that give no "time_out" of their own.
constexpr std::int32_t DefaultTimeOut = 30;

std::string readAppId(const json& entry) {
    // Required: a missing key throws while the document is read, before any bridge of that
    // document is created.
    return entry.at("app_id").get<std::string>();
}

std::int32_t readTimeOut(const json& entry) {
    return AdsConfigUtils::readNumber(entry, "time_out", DefaultTimeOut);
}

/// The formats that most networks offer. `Size` is the network's `BannerAdSize`.
template <class Size>
Ad createUsualAd(auto& bridge, AdFormat format, const std::string& id) {
    switch (format) {
    case AdFormat::Banner: return bridge.createBannerAd(id, Size::Banner);
    case AdFormat::Interstitial: return bridge.createInterstitialAd(id);
    case AdFormat::Rewarded: return bridge.createRewardedAd(id);
    case AdFormat::Rectangle:
        // The enumerator is looked up at compile time, because not every network's Size needs to
        // have a Rectangle. Where it is absent, the case falls through to the null ad.
        if constexpr (requires { Size::Rectangle; }) {
            return bridge.createBannerAd(id, Size::Rectangle);
        }
        [[fallthrough]];
    default: return createNullAd(format);
    }
}

// The overrides are private here, but they are still reached through INetworkConfig and the
// NetworkConfig template, which call them virtually.
class AdMobConfig final : public NetworkConfig<ad_mob::IBridge, AdNetwork::AdMob> {
    core::Task<bool> startBridge() override { return bridge_->initialize(); }

    void addTestDevice(const std::string& hash) override {
        // The bridge is null before initialize(), if its creation failed, and after a failed start
        // withdrew it. Unlike createBridgeAd(), this method is called without a check by the base
        // class, so it makes its own.
        if (bridge_) {
            bridge_->addTestDevice(hash);
        }
    }

    void openTestSuite() override {
        if (bridge_) {
            bridge_->openTestSuite();
        }
    }

    Ad createBridgeAd(AdFormat format, const std::string& id) override {
        // These two formats must be picked out first, since createUsualAd() would answer them with
        // null ads.
        switch (format) {
        case AdFormat::AppOpen: return bridge_->createAppOpenAd(id);
        case AdFormat::RewardedInterstitial: return bridge_->createRewardedInterstitialAd(id);
        default: return createUsualAd<ad_mob::BannerAdSize>(*bridge_, format, id);
        }
    }
};

class FacebookAdsConfig final : public NetworkConfig<facebook_ads::IBridge, AdNetwork::FacebookAds> {
    core::Task<bool> startBridge() override { return bridge_->initialize(); }

    void addTestDevice(const std::string& hash) override {
        if (bridge_) {
            bridge_->addTestDevice(hash);
        }
    }

    Ad createBridgeAd(AdFormat format, const std::string& id) override {
        return createUsualAd<facebook_ads::BannerAdSize>(*bridge_, format, id);
    }
};

// Sets no time-out, so initialize() waits until the bridge has answered or failed, and networks
// listed after this one wait as well.
class AppLovinConfig final : public NetworkConfig<app_lovin::IBridge, AdNetwork::AppLovin> {
public:
    explicit AppLovinConfig(const json& entry) : appId_(readAppId(entry)) {}

private:
    core::Task<bool> startBridge() override { return bridge_->initialize(appId_); }

    // The bridge takes no id for its rewarded ad, so the one in the document has no effect.
    Ad createBridgeAd(AdFormat format, const std::string& /*id*/) override {
        return format == AdFormat::Rewarded ? bridge_->createRewardedAd() : createNullAd(format);
    }

    std::string appId_;
};

class IronSourceConfig final : public NetworkConfig<iron_source::IBridge, AdNetwork::IronSource> {
public:
    explicit IronSourceConfig(const json& entry) : appId_(readAppId(entry)) {}

private:
    core::Task<bool> startBridge() override { return bridge_->initialize(appId_); }

    Ad createBridgeAd(AdFormat format, const std::string& id) override {
        return createUsualAd<iron_source::BannerAdSize>(*bridge_, format, id);
    }

    std::string appId_;
};

class UnityAdsConfig final : public NetworkConfig<unity_ads::IBridge, AdNetwork::UnityAds> {
public:
    // timeOut_ belongs to the base class, so it is assigned in the body and not in the initializer
    // list. Setting it makes initialize() stop waiting after that many seconds: with 30, a start
    // that takes 40 goes on in the background while the next network begins.
    explicit UnityAdsConfig(const json& entry) : appId_(readAppId(entry)) { timeOut_ = readTimeOut(entry); }

private:
    core::Task<bool> startBridge() override { return bridge_->initialize(appId_, /*testModeEnabled=*/false); }

    Ad createBridgeAd(AdFormat format, const std::string& id) override {
        return createUsualAd<unity_ads::BannerAdSize>(*bridge_, format, id);
    }

    std::string appId_;
};

// Start-up is limited by a time-out, and formats other than rewarded get null ads.
class VungleConfig final : public NetworkConfig<vungle::IBridge, AdNetwork::Vungle> {
public:
    explicit VungleConfig(const json& entry) : appId_(readAppId(entry)) { timeOut_ = readTimeOut(entry); }

private:
    core::Task<bool> startBridge() override { return bridge_->initialize(appId_); }

    Ad createBridgeAd(AdFormat format, const std::string& id) override {
        return format == AdFormat::Rewarded ? bridge_->createRewardedAd(id) : createNullAd(format);
    }

    std::string appId_;
};

} // namespace

// The interface has to fit the format, because SingleInstanceConfig casts the result to IBannerAd
// or IFullScreenAd. A plain NullAd for a banner would leave it with an empty pointer.
std::shared_ptr<ads::IAd> createNullAd(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
    case AdFormat::Rectangle: return std::make_shared<ads::NullBannerAd>();
    case AdFormat::Null: return std::make_shared<ads::NullAd>();
    default: return std::make_shared<ads::NullFullScreenAd>();
    }
}

std::shared_ptr<INetworkConfig> INetworkConfig::parse(const json& entry) {
    switch (AdsConfigUtils::parseNetwork(entry.at("network").get<std::string>())) {
    // Networks whose constructor takes no entry read nothing from it beyond "network".
    case AdNetwork::AdMob: return std::make_shared<AdMobConfig>();
    case AdNetwork::AppLovin: return std::make_shared<AppLovinConfig>(entry);
    case AdNetwork::FacebookAds: return std::make_shared<FacebookAdsConfig>();
    case AdNetwork::IronSource: return std::make_shared<IronSourceConfig>(entry);
    case AdNetwork::UnityAds: return std::make_shared<UnityAdsConfig>(entry);
    case AdNetwork::Vungle: return std::make_shared<VungleConfig>(entry);
    case AdNetwork::Null: break;
    }
    // An unknown network still gets an object, so the manager's list holds no empty pointers.
    return std::make_shared<NullNetworkConfig>();
}

} // namespace qo::services
