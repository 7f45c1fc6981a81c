/*
 * Declares the concrete AppsFlyer plugin, which takes its interface from IBridge and the channel
 * that its methods send through from PluginBridge. It adds no state of its own, and callers
 * receive it from IBridge::create.
 */
#pragma once

#include "qo/apps_flyer/IBridge.hpp"
#include "qo/core/PluginBridge.hpp"

namespace qo::apps_flyer {

class Bridge final : public IBridge, public core::PluginBridge {
public:
    Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

    void initialize(const std::string& key, const std::string& appId) override;
    void startTracking() override;
    std::string getDeviceId() const override;
    void setDebugEnabled(bool enabled) override;
    void setStopTracking(bool stopped) override;
    void trackEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
};

} // namespace qo::apps_flyer
