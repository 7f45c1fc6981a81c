/*
 * Declares the Adjust implementation, which takes its channel from `PluginBridge` and its contract
 * from `IBridge`. It adds no state of its own, so the settings passed to `initialize` are not kept
 * here.
 */
#pragma once

#include "qo/adjust/IBridge.hpp"
#include "qo/core/PluginBridge.hpp"

namespace qo::adjust {

class Bridge final : public IBridge, public core::PluginBridge {
public:
    Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

    void initialize(const Config& config) override;
    void setEnabled(bool enabled) override;
    core::Task<std::string> getAdvertisingIdentifier() override;
    std::string getDeviceIdentifier() const override;
    void setPushToken(const std::string& token) override;
    void trackEvent(const std::string& eventToken) override;
};

} // namespace qo::adjust
