/*
 * Holds the parsed ad entries together with the networks they need when an ad is created.
 */
#pragma once

#include "qo/services/IAdConfig.hpp"
#include "qo/services/IAdConfigManager.hpp"

#include <vector>

namespace qo::services {

class AdConfigManager final : public IAdConfigManager {
public:
    AdConfigManager(std::shared_ptr<INetworkConfigManager> networks, const nlohmann::json& document);

    std::shared_ptr<ads::IAd> createAd(ads::AdFormat format) override;

private:
    std::shared_ptr<INetworkConfigManager> networks_;
    // In the order they were read, which decides between entries of the same format.
    std::vector<std::shared_ptr<IAdConfig>> configs_;
};

} // namespace qo::services
