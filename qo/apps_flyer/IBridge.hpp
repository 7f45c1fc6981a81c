#pragma once

#include "qo/core/IPlugin.hpp"

#include <map>
#include <memory>
#include <string>

namespace qo::apps_flyer {

class IBridge : public virtual core::IPlugin {
public:
    static constexpr auto PluginName = "AppsFlyer";
    static std::shared_ptr<IBridge> create(core::IMessageBridge& bridge, core::ILogger& logger,
                                           const Destroyer& destroyer);

    /// The Java side knows which app it is, so only the key is sent.
    virtual void initialize(const std::string& key, const std::string& appId) = 0;
    virtual void startTracking() = 0;
    virtual std::string getDeviceId() const = 0;
    virtual void setDebugEnabled(bool enabled) = 0;
    virtual void setStopTracking(bool stopped) = 0;
    virtual void trackEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

} // namespace qo::apps_flyer
