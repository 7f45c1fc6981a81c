#pragma once

#include "qo/ads/AdError.hpp"
#include "qo/ads/AsyncHelper.hpp"
#include "qo/ads/Capper.hpp"
#include "qo/ads/MessageHelper.hpp"
#include "qo/ads/ObservableAd.hpp"
#include "qo/core/MessageHandlers.hpp"

namespace qo::ads {

/// An ad that lives on the Java side and talks on tags of its own: what the banner and the full-screen ad
/// have in common. Its constructor throws if another ad has the same prefix and id.
class DefaultAd : public ObservableAd {
public:
    /// Makes the bridge forget the ad.
    using Destroyer = std::function<void()>;

    bool isLoaded() const override;

    /// False at once if the last request is too recent. A later one joins a load that is still unanswered.
    core::Task<bool> load() override;

protected:
    DefaultAd(std::string prefix, core::IMessageBridge& bridge, const core::ILogger& logger,
              Destroyer destroyer, std::string network, std::string adId, float secondsBetweenLoads);

    /// A load has ended that nobody had asked for.
    virtual void onUnrequestedLoad(const char* /*signature*/) const {}

    void onDestroy() override;

    /// Writes a debug line that names this ad. `details` begins with a blank.
    void trace(const char* signature, const std::string& details = "") const;

    const std::string prefix_;
    core::IMessageBridge& bridge_;
    const core::ILogger& logger_;
    const std::string adId_;
    const MessageHelper tags_;
    core::MessageHandlers handlers_;

private:
    void onLoaded();
    void onFailedToLoad(std::int32_t code, const std::string& message);
    std::string loadingText() const;

    Destroyer destroyer_;
    std::string network_;
    Capper loadCapper_;
    AsyncHelper<bool> loader_;
};

} // namespace qo::ads
