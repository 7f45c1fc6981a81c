/*
 * Declares the concrete Facebook bridge, adding only the test device operations that the shared
 * full-range base leaves open.
 */
#pragma once

#include "qo/ads/FullRangeBridge.hpp"
#include "qo/facebook_ads/IBridge.hpp"

namespace qo::facebook_ads {

class Bridge final : public ads::FullRangeBridge<IBridge, BannerAdSize> {
public:
    Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

    std::string getTestDeviceHash() const override;
    void clearTestDevices() override;
};

} // namespace qo::facebook_ads
