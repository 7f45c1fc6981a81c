#pragma once

#include "qo/ads/AdFormat.hpp"
#include "qo/ads/IAd.hpp"

#include <memory>

namespace qo::services {

/// The "ads" of a document. Where a format has several entries, all are checked and the first serves.
class IAdConfigManager {
public:
    virtual ~IAdConfigManager() = default;

    /// Builds the format's wrappers anew. A plain `NullAd` if it has no entry.
    virtual std::shared_ptr<ads::IAd> createAd(ads::AdFormat format) = 0;
};

} // namespace qo::services
