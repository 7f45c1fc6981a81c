/*
 * Joins the plugin interface that callers see to the shared ad-network base, and adds public
 * methods through which its own ads check, load, show and destroy themselves. Calls go out through
 * those methods, and events come back through the private handlers.
 */
#pragma once

#include "qo/ads/EventDrivenAds.hpp"
#include "qo/ads/NetworkBridge.hpp"
#include "qo/vungle/IBridge.hpp"

namespace qo::vungle {

class Bridge final : public IBridge, public ads::NetworkBridge {
public:
    using Entry = ads::EventDrivenAds::Entry;

    Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

    void destroy() override;
    core::Task<bool> initialize(const std::string& appId) override;
    std::shared_ptr<ads::IFullScreenAd> createRewardedAd(const std::string& adId) override;

    // For its ads.
    bool destroyRewardedAd(const std::string& adId);
    bool hasRewardedAd(const std::string& adId) const;
    void loadRewardedAd(const std::string& adId);
    void showRewardedAd(const std::string& adId);

private:
    // The handlers from here on get values already parsed. The listeners in the constructor deal
    // with unreadable text.
    void onLoaded(const std::string& adId);
    void onFailedToLoad(const std::string& adId, const std::string& message);
    void onFailedToShow(const std::string& adId, const std::string& message);
    void onClicked(const std::string& adId);
    void onClosed(const std::string& adId, bool rewarded);
    void onMediationAdClosed(const std::string& adId, bool rewarded);

    // Creating an ad, finding the one an event names and erasing it all go through this table.
    ads::EventDrivenAds ads_;
};

} // namespace qo::vungle
