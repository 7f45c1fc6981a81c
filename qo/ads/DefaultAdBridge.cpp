/*
 * Creates ads in two halves: the Java side is asked first, and only if it agrees is the C++ ad
 * built, wrapped in a guard and kept in `ads_`. The creators differ in tag, request text and
 * factory, and share `obtain` for the rest. Removal starts from the ad: its destroyer calls
 * `destroyAd`, which asks the Java side and then forgets the ad.
 */
#include "qo/ads/DefaultAdBridge.hpp"

#include "qo/ads/DefaultBannerAd.hpp"
#include "qo/ads/DefaultFullScreenAd.hpp"
#include "qo/ads/GuardedBannerAd.hpp"
#include "qo/ads/GuardedFullScreenAd.hpp"
#include "qo/core/JsonNumber.hpp"
#include "qo/core/Text.hpp"

#include <nlohmann/json.hpp>

namespace qo::ads {

using nlohmann::json;

DefaultAdBridge::DefaultAdBridge(const Network& network, core::IMessageBridge& bridge, core::ILogger& logger,
                                 const Destroyer& destroyer)
    : NetworkBridge(network.pluginName, network.name, bridge, logger, destroyer), traits_(network) {}

// With `hasOneAd`, all ids share one key: once "a" has been created, asking for "b" returns the ad
// of "a" and sends nothing.
template <class Interface>
std::shared_ptr<Interface> DefaultAdBridge::obtain(const std::string& adId, const std::string& tag,
                                                   const std::string& request, const char* refusal,
                                                   const auto& make) {
    if (const auto cached = ads_.find(keyOf(adId)); cached != ads_.end()) {
        return std::dynamic_pointer_cast<Interface>(cached->second);
    }
    if (!core::toBool(channel_.bridge().call(tag, request))) {
        logger_.error("%s: %s", __PRETTY_FUNCTION__, refusal);
        return nullptr;
    }
    std::shared_ptr<Interface> ad;
    try {
        ad = make();
    } catch (const json::exception&) {
        // Its size was unreadable, and nobody else can take the Java half back.
        channel_.call("DestroyAd", adId);
        throw;
    }
    // Reached only with a finished ad, so that a creation that throws leaves no entry behind.
    ads_.emplace(keyOf(adId), ad);
    return ad;
}

// A reply of {"width": 320, "height": 50} gives {320, 50}. Text that is not JSON throws a
// `json::exception`, on which `obtain` takes the Java half back.
std::pair<std::int32_t, std::int32_t> DefaultAdBridge::getBannerAdSize(std::int32_t sizeCode) const {
    const json size = json::parse(channel_.call("GetBannerAdSize", std::to_string(sizeCode)));
    return {core::readWholeNumber(size, "width"), core::readWholeNumber(size, "height")};
}

std::shared_ptr<IBannerAd> DefaultAdBridge::obtainBannerAd(const std::string& adId, std::int32_t sizeCode) {
    logger_.debug("%s: id = %s size = %d", __PRETTY_FUNCTION__, adId.c_str(), sizeCode);
    const json request{{"adId", adId}, {"adSize", sizeCode}};
    // The size is asked for inside the factory, so that a cached or refused ad costs no such call.
    return obtain<IBannerAd>(adId, channel_.tag("CreateBannerAd"), request.dump(), traits_.bannerRefusal,
                             [&] { return makeBanner("BannerAd", adId, getBannerAdSize(sizeCode)); });
}

std::shared_ptr<IBannerAd> DefaultAdBridge::obtainNativeAd(const std::string& adId,
                                                           const std::string& layoutName,
                                                           const NativeAdLayout& layout) {
    logger_.debug("%s: id = %s", __PRETTY_FUNCTION__, adId.c_str());
    const json request{{"adId", adId}, {"identifiers", layout.identifiers}, {"layoutName", layoutName}};
    // No size is asked for: the banner starts as 0 by 0 and stays so until `setSize`.
    return obtain<IBannerAd>(adId, channel_.tag("CreateNativeAd"), request.dump(), traits_.bannerRefusal,
                             [&] { return makeBanner("NativeAd", adId, {0, 0}); });
}

std::shared_ptr<IBannerAd> DefaultAdBridge::makeBanner(const std::string& kind, const std::string& adId,
                                                       std::pair<std::int32_t, std::int32_t> size) {
    return std::make_shared<GuardedBannerAd>(std::make_shared<DefaultBannerAd>(
        traits_.adPrefix + kind, channel_.bridge(), logger_, destroyerOf(adId), network_, adId, size));
}

std::shared_ptr<IFullScreenAd> DefaultAdBridge::createFullScreenAd(const std::string& tag,
                                                                   const std::string& adId,
                                                                   const FullScreenAdFactory& factory) {
    logger_.debug("%s: id = %s", __PRETTY_FUNCTION__, adId.c_str());
    return obtain<IFullScreenAd>(adId, tag, adId, Refusal,
                                 [&] { return std::make_shared<GuardedFullScreenAd>(factory()); });
}

std::shared_ptr<IFullScreenAd> DefaultAdBridge::obtainFullScreenAd(const std::string& kind,
                                                                   const std::string& adId, Reward reward) {
    // With `Reward::None` the text is not read and `resultOfClose` gets true. With
    // `Reward::Offered` it gets what the text says, so a false text passes false.
    const auto readClose = [reward](const std::string& text) {
        return resultOfClose(reward == Reward::None || core::toBool(text));
    };
    // The lambda may capture by reference because `obtain` calls it, if at all, before returning.
    return createFullScreenAd(channel_.tag("Create" + kind), adId, [&] {
        return std::make_shared<DefaultFullScreenAd>(traits_.adPrefix + kind, channel_.bridge(), logger_,
                                                     displayer_, destroyerOf(adId), readClose, network_,
                                                     adId);
    });
}

std::function<void()> DefaultAdBridge::destroyerOf(const std::string& adId) {
    // Whoever holds an ad may keep it longer than this bridge lives. Its destroyer then does
    // nothing, rather than call through a dangling `this`.
    return [this, alive = watch(), adId] {
        if (alive) {
            destroyAd(adId);
        }
    };
}

bool DefaultAdBridge::destroyAd(const std::string& adId) {
    logger_.debug("%s: id = %s", __PRETTY_FUNCTION__, adId.c_str());
    return dropAd(adId);
}

bool DefaultAdBridge::dropAd(const std::string& adId) {
    if (!ads_.contains(keyOf(adId))) {
        return false;
    }
    // The entry goes only once the Java side has agreed, so that a refused ad can still be found
    // under its id.
    if (!channel_.ask("DestroyAd", adId)) {
        logger_.error("%s: There was an error when attempt to destroy an ad.", __PRETTY_FUNCTION__);
        return false;
    }
    ads_.erase(keyOf(adId));
    return true;
}

void DefaultAdBridge::destroyAllAds() {
    // A copy, since each ad has itself erased.
    const auto ads = ads_;
    // The copy also holds each ad until its `destroy` is over.
    for (const auto& [key, ad] : ads) {
        ad->destroy();
    }
}

} // namespace qo::ads
