#pragma once

#include "qo/ads/IFullScreenAd.hpp"
#include "qo/core/IPlugin.hpp"

#include <memory>

namespace qo::vungle {

class IBridge : public virtual core::IPlugin {
public:
    static constexpr auto PluginName = "Vungle";
    static std::shared_ptr<IBridge> create(core::IMessageBridge& bridge, core::ILogger& logger,
                                           const Destroyer& destroyer);

    virtual core::Task<bool> initialize(const std::string& appId) = 0;

    /// The same ad for the same id, until that is destroyed.
    virtual std::shared_ptr<ads::IFullScreenAd> createRewardedAd(const std::string& adId) = 0;
};

} // namespace qo::vungle
