#pragma once

#include "qo/ads/AdError.hpp"
#include "qo/ads/AdStateMachine.hpp"
#include "qo/ads/MessageHelper.hpp"
#include "qo/core/MessageHandlers.hpp"

namespace qo::ads {

/// An ad that lives on the Java side and talks on tags of its own: what the banner and the full-screen ad
/// have in common. Its constructor throws if another ad has the same prefix and id.
class DefaultAd : public AdStateMachine {
public:
    /// Makes the bridge forget the ad.
    using Destroyer = std::function<void()>;

protected:
    /// A banner has no `displayer`, and is refreshed by its network: a load that nobody asked for is
    /// nothing unusual for it.
    DefaultAd(std::string prefix, core::IMessageBridge& bridge, const core::ILogger& logger,
              std::shared_ptr<IAsyncHelper<AdResult>> displayer, Destroyer destroyer, std::string network,
              std::string adId, float secondsBetweenLoads);

    // Its class names itself in the lines of these events.
    virtual void onLoaded() = 0;
    virtual void onFailedToLoad(std::int32_t code, const std::string& message) = 0;

    /// Each class writes its line first.
    void onDestroy() override;

    const std::string prefix_;
    core::IMessageBridge& bridge_;
    const std::string adId_;
    const MessageHelper tags_;
    core::MessageHandlers handlers_;

private:
    Destroyer destroyer_;
};

} // namespace qo::ads
