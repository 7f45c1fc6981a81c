#pragma once

#include "qo/ads/IBannerAd.hpp"
#include "qo/ads/IFullScreenAd.hpp"
#include "qo/ads/NativeAdLayout.hpp"
#include "qo/ads/NetworkBridge.hpp"

#include <map>

namespace qo::ads {

/// The bridge of a network with ads that the Java side must create, and that then talk on tags of their own
/// (see `DefaultAd`).
///
/// It keeps one ad per id. Asking again returns the same ad, or null if that is of the other kind. A creation
/// that the Java side refuses is logged and gives null, and may be tried again.
class DefaultAdBridge : public NetworkBridge {
public:
    using FullScreenAdFactory = std::function<std::shared_ptr<IFullScreenAd>()>;

    /// In pixels. Throws if the reply is not a size.
    std::pair<std::int32_t, std::int32_t> getBannerAdSize(std::int32_t sizeCode) const;

    /// Sends the id under `tag`, and guards what `factory` then makes.
    std::shared_ptr<IFullScreenAd> createFullScreenAd(const std::string& tag, const std::string& adId,
                                                      const FullScreenAdFactory& factory);

    /// Called by an ad's `destroy`. False if the id is unknown, or if the Java side refuses: the ad then
    /// stays.
    virtual bool destroyAd(const std::string& adId);

protected:
    struct Network {
        const char* pluginName;
        const char* name;

        /// With the kind of ad, such as "BannerAd", it begins that ad's tags.
        const char* adPrefix;

        const char* bannerRefusal = Refusal;

        /// Whether the first ad answers for every id.
        bool hasOneAd = false;
    };

    enum class Reward { None, Offered };

    DefaultAdBridge(const Network& network, core::IMessageBridge& bridge, core::ILogger& logger,
                    const Destroyer& destroyer);

    std::shared_ptr<IBannerAd> obtainBannerAd(const std::string& adId, std::int32_t sizeCode);
    std::shared_ptr<IBannerAd> obtainNativeAd(const std::string& adId, const std::string& layoutName,
                                              const NativeAdLayout& layout);

    /// `kind` is as in the tags, such as "RewardedAd".
    std::shared_ptr<IFullScreenAd> obtainFullScreenAd(const std::string& kind, const std::string& adId,
                                                      Reward reward);

    /// `destroyAd` without its debug line.
    bool dropAd(const std::string& adId);

    void destroyAllAds();

private:
    static constexpr auto Refusal = "There was an error when attempt to create an ad.";

    template <class Interface>
    std::shared_ptr<Interface> obtain(const std::string& adId, const std::string& tag,
                                      const std::string& request, const char* refusal, const auto& make);

    std::shared_ptr<IBannerAd> makeBanner(const std::string& kind, const std::string& adId,
                                          std::pair<std::int32_t, std::int32_t> size);
    std::function<void()> destroyerOf(const std::string& adId);
    std::string keyOf(const std::string& adId) const { return traits_.hasOneAd ? "" : adId; }

    Network traits_;
    std::map<std::string, std::shared_ptr<IAd>> ads_;
};

} // namespace qo::ads
