#pragma once

#include "qo/ads/GuardedAd.hpp"
#include "qo/ads/IFullScreenAd.hpp"
#include "qo/ads/Retrier.hpp"

namespace qo::ads {

/// Stands around every full-screen ad that a bridge hands out, and answers overlapping loads and shows by
/// itself. A show uses the load up.
class GuardedFullScreenAd final : public GuardedAd<AdWrapper<IFullScreenAd>> {
public:
    explicit GuardedFullScreenAd(std::shared_ptr<IFullScreenAd> ad);

    core::Task<bool> load() override;
    core::Task<AdResult> show() override;

private:
    void onDestroy() override;

    bool displaying_ = false;
    Retrier retrier_;
};

} // namespace qo::ads
