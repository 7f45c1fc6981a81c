/*
 * Builds the network half and the ad half of the configuration from one JSON document.
 */
#include "qo/services/AdsConfig.hpp"

#include "qo/services/AdConfigManager.hpp"
#include "qo/services/NetworkConfigManager.hpp"

#include <nlohmann/json.hpp>

namespace qo::services {

std::shared_ptr<AdsConfig> AdsConfig::parse(const std::string& text) {
    return parse(nlohmann::json::parse(text));
}

std::shared_ptr<AdsConfig> AdsConfig::parse(const nlohmann::json& document) {
    const auto networks = std::make_shared<NetworkConfigManager>(document);
    // Both halves share one network manager, so ads are created against the networks that
    // initialize() starts.
    return std::make_shared<AdsConfig>(networks, std::make_shared<AdConfigManager>(networks, document));
}

} // namespace qo::services
