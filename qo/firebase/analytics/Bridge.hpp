/*
 * Joins the public analytics interface to the plugin base that has the channel: callers see the
 * first, messages travel through the second. The class adds no state of its own.
 */
#pragma once

#include "qo/core/PluginBridge.hpp"
#include "qo/firebase/analytics/IBridge.hpp"

namespace qo::firebase::analytics {

class Bridge final : public IBridge, public core::PluginBridge {
public:
    Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

    core::Task<bool> initialize() override;
    void setUserProperty(const std::string& key, const std::string& value) override;
    void trackScreen(const std::string& name) override;
    void logEvent(const std::string& name, const Parameters& parameters) override;
};

} // namespace qo::firebase::analytics
