#pragma once

#include "qo/ads/AdFormat.hpp"
#include "qo/ads/AdNetwork.hpp"
#include "qo/ads/IAd.hpp"

#include <memory>

namespace qo::services {

/// The "networks" of a document. Where a network has several entries, all are started and the first serves.
class INetworkConfigManager {
public:
    virtual ~INetworkConfigManager() = default;

    /// Starts them one after another, so one that has no time-out and never answers holds up the rest.
    virtual core::Task<> initialize() = 0;

    virtual void addTestDevice(const std::string& hash) = 0;
    virtual void openTestSuite(ads::AdNetwork network) = 0;

    /// A plain `NullAd` if the network has no entry.
    virtual std::shared_ptr<ads::IAd> createAd(ads::AdNetwork network, ads::AdFormat format,
                                               const std::string& id) = 0;
};

} // namespace qo::services
