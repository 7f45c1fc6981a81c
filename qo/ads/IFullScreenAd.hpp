#pragma once

#include "qo/ads/AdResult.hpp"
#include "qo/ads/IAd.hpp"

namespace qo::ads {

class IFullScreenAd : public virtual IAd {
public:
    /// Ends when the ad has left the screen, or could not be shown.
    virtual core::Task<AdResult> show() = 0;
};

} // namespace qo::ads
