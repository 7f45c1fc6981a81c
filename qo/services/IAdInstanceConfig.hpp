#pragma once

#include "qo/services/INetworkConfigManager.hpp"

#include <nlohmann/json_fwd.hpp>

namespace qo::services {

/// The "instance" of an ad entry: one ad of one network, or a waterfall of instances. `Ad` is
/// `ads::IBannerAd` or `ads::IFullScreenAd`.
template <class Ad>
class IAdInstanceConfig {
public:
    /// Reading, loading and showing all recurse, and the document comes from a server.
    static constexpr int MaxDepth = 32;

    /// `depth` counts the waterfalls around `value`.
    static std::shared_ptr<IAdInstanceConfig> parse(ads::AdFormat format, const nlohmann::json& value,
                                                    int depth = 0);

    virtual ~IAdInstanceConfig() = default;

    /// Never empty: an instance that yields no ad becomes its format's null ad.
    virtual std::shared_ptr<Ad> createAd(INetworkConfigManager& networks) const = 0;
};

} // namespace qo::services
