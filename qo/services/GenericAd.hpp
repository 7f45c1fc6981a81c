#pragma once

#include "qo/ads/AdWrapper.hpp"
#include "qo/ads/Capper.hpp"
#include "qo/ads/IFullScreenAd.hpp"

namespace qo::services {

/// Stands around every configured full-screen ad: spaces its shows out, tests the connection before one and
/// reloads after it.
class GenericAd final : public ads::AdWrapper<ads::IFullScreenAd> {
public:
    /// A completed show refuses further ones for `interval` seconds.
    GenericAd(std::shared_ptr<ads::IFullScreenAd> ad, std::int32_t interval)
        : AdWrapper(std::move(ad)), intervalCapper_(static_cast<float>(interval)) {}

    static core::Task<bool> testConnection(float timeOut);

    /// An ad that is not loaded gets a moment to become so.
    core::Task<ads::AdResult> show() override;

private:
    ads::Capper intervalCapper_;
};

} // namespace qo::services
