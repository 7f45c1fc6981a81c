#pragma once

#include "qo/ads/ICapper.hpp"
#include "qo/ads/IFullScreenAd.hpp"
#include "qo/services/LazyAd.hpp"

namespace qo::services {

class LazyFullScreenAd final : public LazyAd<ads::IFullScreenAd> {
public:
    /// A show locks `capper` and caps it when it ends, which keeps the slots that share it apart.
    explicit LazyFullScreenAd(std::shared_ptr<ads::ICapper> capper) : capper_(std::move(capper)) {}

    /// Starts loading the ad.
    void setAd(std::shared_ptr<ads::IFullScreenAd> ad);

    core::Task<ads::AdResult> show() override;

private:
    std::shared_ptr<ads::ICapper> capper_;
};

} // namespace qo::services
