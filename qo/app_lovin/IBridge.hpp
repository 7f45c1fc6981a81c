/*
 * Gives callers their view of the AppLovin plugin: a factory, start-up and settings calls, and a
 * source of rewarded ads.
 */
#pragma once

#include "qo/ads/IFullScreenAd.hpp"
#include "qo/core/IPlugin.hpp"

#include <memory>

namespace qo::app_lovin {

// The base is virtual so that a class which also gets IPlugin virtually from elsewhere holds just
// one.
class IBridge : public virtual core::IPlugin {
public:
    static constexpr auto PluginName = "AppLovin";
    static std::shared_ptr<IBridge> create(core::IMessageBridge& bridge, core::ILogger& logger,
                                           const Destroyer& destroyer);

    virtual core::Task<bool> initialize(const std::string& key) = 0;
    virtual void setVerboseLogging(bool enabled) = 0;
    virtual void setMuted(bool muted) = 0;

    /// The same ad until that is destroyed.
    virtual std::shared_ptr<ads::IFullScreenAd> createRewardedAd() = 0;
};

} // namespace qo::app_lovin
