/*
 * Turns one entry of the "ads" document into an object that can build that ad on demand. parse()
 * picks a class by the entry's "format", and its constructor reads the "instance" straight away,
 * so a malformed entry fails while the document is read and not when an ad is wanted. createAd()
 * later asks the stored instance for the network's ad and puts the wrapper for its kind around it.
 */
#include "qo/services/IAdConfig.hpp"

#include "qo/ads/NullAd.hpp"
#include "qo/kivo/KivoBannerAd.hpp"
#include "qo/services/AdsConfigUtils.hpp"
#include "qo/services/GenericAd.hpp"
#include "qo/services/IAdInstanceConfig.hpp"

#include <nlohmann/json.hpp>

namespace qo::services {
namespace {

using ads::AdFormat;
using nlohmann::json;

// Serves banners and rectangles, which differ here only in the format that is reported and handed
// to the instance.
template <AdFormat Format>
class BannerFormatConfig final : public IAdConfig {
public:
    explicit BannerFormatConfig(const json& entry)
        : instance_(Instance::parse(Format, entry.at("instance"))) {}

    AdFormat format() const override { return Format; }

    std::shared_ptr<ads::IAd> createAd(INetworkConfigManager& networks) const override {
        // The instance's createAd() never returns an empty pointer, so the wrapper is given its
        // result unchecked.
        return std::make_shared<kivo::KivoBannerAd>(instance_->createAd(networks));
    }

private:
    using Instance = IAdInstanceConfig<ads::IBannerAd>;

    std::shared_ptr<Instance> instance_;
};

template <AdFormat Format>
class FullScreenFormatConfig final : public IAdConfig {
public:
    /// The user asks for a rewarded ad, so those are never spaced out.
    explicit FullScreenFormatConfig(const json& entry)
        : interval_(Format == AdFormat::Rewarded ? 0 : AdsConfigUtils::readNumber(entry, "interval", 0)),
          instance_(Instance::parse(Format, entry.at("instance"))) {}

    AdFormat format() const override { return Format; }

    std::shared_ptr<ads::IAd> createAd(INetworkConfigManager& networks) const override {
        // Each call makes a GenericAd with a capper of its own, so an interval that an earlier ad
        // started does not carry over to the new one.
        return std::make_shared<GenericAd>(instance_->createAd(networks), interval_);
    }

private:
    using Instance = IAdInstanceConfig<ads::IFullScreenAd>;

    // In seconds. A rewarded entry with an "interval" of 60 still gives 0 here, because the key is
    // not read for that format.
    std::int32_t interval_;
    std::shared_ptr<Instance> instance_;
};

// Reads nothing from its entry, so an entry of an unknown format needs no "instance".
class NullAdConfig final : public IAdConfig {
public:
    AdFormat format() const override { return AdFormat::Null; }

    std::shared_ptr<ads::IAd> createAd(INetworkConfigManager& /*networks*/) const override {
        return std::make_shared<ads::NullAd>();
    }
};

using BannerConfig = BannerFormatConfig<AdFormat::Banner>;
using RectangleConfig = BannerFormatConfig<AdFormat::Rectangle>;
using AppOpenConfig = FullScreenFormatConfig<AdFormat::AppOpen>;
using InterstitialConfig = FullScreenFormatConfig<AdFormat::Interstitial>;
using RewardedInterstitialConfig = FullScreenFormatConfig<AdFormat::RewardedInterstitial>;
using RewardedConfig = FullScreenFormatConfig<AdFormat::Rewarded>;

} // namespace

std::shared_ptr<IAdConfig> IAdConfig::parse(const json& entry) {
    // A "format" that is missing or not a string throws the JSON library's exception.
    switch (AdsConfigUtils::parseFormat(entry.at("format").get<std::string>())) {
    case AdFormat::Banner: return std::make_shared<BannerConfig>(entry);
    case AdFormat::Rectangle: return std::make_shared<RectangleConfig>(entry);
    case AdFormat::AppOpen: return std::make_shared<AppOpenConfig>(entry);
    case AdFormat::Interstitial: return std::make_shared<InterstitialConfig>(entry);
    case AdFormat::RewardedInterstitial: return std::make_shared<RewardedInterstitialConfig>(entry);
    case AdFormat::Rewarded: return std::make_shared<RewardedConfig>(entry);
    case AdFormat::Null: break;
    }
    return std::make_shared<NullAdConfig>();
}

} // namespace qo::services
