#pragma once

#include "qo/ads/AdResult.hpp"
#include "qo/ads/IAsyncHelper.hpp"

#include <memory>

namespace qo::ads {

/// Holds what the ad networks share.
class MediationManager {
public:
    static MediationManager& getInstance();

    /// Every full-screen ad shows through this helper, so that only one is ever on screen.
    std::shared_ptr<IAsyncHelper<AdResult>> getAdDisplayer() const { return displayer_; }

private:
    MediationManager();

    std::shared_ptr<IAsyncHelper<AdResult>> displayer_;
};

} // namespace qo::ads
