/*
 * Parses the ad entries once, in the constructor, and later creates ads from them by format.
 */
#include "qo/services/AdConfigManager.hpp"

#include "qo/ads/NullAd.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace qo::services {

AdConfigManager::AdConfigManager(std::shared_ptr<INetworkConfigManager> networks,
                                 const nlohmann::json& document)
    : networks_(std::move(networks)) {
    // A missing "ads" key throws here.
    for (const auto& entry : document.at("ads")) {
        configs_.push_back(IAdConfig::parse(entry));
    }
}

std::shared_ptr<ads::IAd> AdConfigManager::createAd(ads::AdFormat format) {
    // The first entry of a format wins, and later ones are not used. A format without an entry
    // gets a NullAd, not a null pointer.
    const auto found = std::ranges::find(configs_, format, &IAdConfig::format);
    return found == configs_.end() ? std::make_shared<ads::NullAd>() : (*found)->createAd(*networks_);
}

} // namespace qo::services
