#pragma once

#include "qo/ads/GuardedAd.hpp"

namespace qo::ads {

/// Stands around every banner that a bridge hands out. Once loaded, it stays so.
class GuardedBannerAd final : public GuardedAd<BannerAdWrapper> {
public:
    explicit GuardedBannerAd(std::shared_ptr<IBannerAd> ad) : GuardedAd(std::move(ad)) {}

    core::Task<bool> load() override;
};

} // namespace qo::ads
