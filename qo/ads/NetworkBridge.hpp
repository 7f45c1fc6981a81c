#pragma once

#include "qo/ads/AdResult.hpp"
#include "qo/ads/IAsyncHelper.hpp"
#include "qo/core/PluginBridge.hpp"

#include <memory>

namespace qo::ads {

/// The bridge of a network that makes ads.
class NetworkBridge : public core::PluginBridge {
protected:
    using FailureListener = std::function<void(std::int32_t code, const std::string& message)>;

    /// `network` is its name in the ads configuration and in load results.
    NetworkBridge(const std::string& pluginName, std::string network, core::IMessageBridge& bridge,
                  core::ILogger& logger, const Destroyer& destroyer);

    /// For an event that carries an `AdError`. The listener hears of an unreadable one too.
    void listenForFailure(const std::string& event, FailureListener listener);

    /// Ends the show that is running, whichever network's it is: an SDK that mediates for others may be the
    /// one to report the end of their ads.
    void endAnyShow(AdResult result);

    const std::string network_;
    const std::shared_ptr<IAsyncHelper<AdResult>> displayer_;
};

/// How the close of a rewarded ad counts.
constexpr AdResult resultOfClose(bool rewarded) {
    return rewarded ? AdResult::Completed : AdResult::Canceled;
}

} // namespace qo::ads
