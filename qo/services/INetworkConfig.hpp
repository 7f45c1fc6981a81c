#pragma once

#include "qo/ads/AdFormat.hpp"
#include "qo/ads/AdNetwork.hpp"
#include "qo/ads/IAd.hpp"

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace qo::services {

/// One entry of "networks": starts that network's bridge and makes its ads.
class INetworkConfig {
public:
    static std::shared_ptr<INetworkConfig> parse(const nlohmann::json& entry);

    virtual ~INetworkConfig() = default;

    /// Does not throw: a network that cannot start is logged, withdrawn and left without a bridge.
    virtual core::Task<> initialize() = 0;

    virtual ads::AdNetwork network() const = 0;

    /// These two do nothing without a bridge, or where the network has no such thing.
    virtual void addTestDevice(const std::string& hash) = 0;
    virtual void openTestSuite() = 0;

    /// The format's null ad if the network does not offer it or has no bridge. Empty if the bridge refuses.
    virtual std::shared_ptr<ads::IAd> createAd(ads::AdFormat format, const std::string& id) = 0;
};

} // namespace qo::services
