#pragma once

#include "qo/services/INetworkConfigManager.hpp"

#include <nlohmann/json_fwd.hpp>

namespace qo::services {

/// One entry of "ads": what a format shows.
class IAdConfig {
public:
    static std::shared_ptr<IAdConfig> parse(const nlohmann::json& entry);

    virtual ~IAdConfig() = default;

    virtual ads::AdFormat format() const = 0;

    /// A banner in the engine's coordinates, or a `GenericAd`; a plain `NullAd` for an unknown format.
    virtual std::shared_ptr<ads::IAd> createAd(INetworkConfigManager& networks) const = 0;
};

} // namespace qo::services
