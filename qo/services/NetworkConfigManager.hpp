/*
 * Declares the manager that owns the configured networks and looks them up for ads and test
 * suites.
 */
#pragma once

#include "qo/core/Lifetime.hpp"
#include "qo/services/INetworkConfig.hpp"
#include "qo/services/INetworkConfigManager.hpp"

#include <vector>

namespace qo::services {

class NetworkConfigManager final : public INetworkConfigManager {
public:
    explicit NetworkConfigManager(const nlohmann::json& document);

    core::Task<> initialize() override;
    void addTestDevice(const std::string& hash) override;
    void openTestSuite(ads::AdNetwork network) override;
    std::shared_ptr<ads::IAd> createAd(ads::AdNetwork network, ads::AdFormat format,
                                       const std::string& id) override;

private:
    // Null if the network has no entry. The pointer does not own its target, which lives as long
    // as configs_ holds it.
    INetworkConfig* find(ads::AdNetwork network) const;

    // Kept in document order, which decides both the start order and which duplicate serves.
    std::vector<std::shared_ptr<INetworkConfig>> configs_;
    core::Lifetime lifetime_;
};

} // namespace qo::services
