/*
 * Sets out what the game can ask of Adjust, and the factory that hides which class answers.
 */
#pragma once

#include "qo/adjust/Config.hpp"
#include "qo/core/IPlugin.hpp"
#include "qo/core/Task.hpp"

#include <memory>

namespace qo::adjust {

// The base is virtual so that a class which also reaches `IPlugin` virtually by another base has
// just one of it.
class IBridge : public virtual core::IPlugin {
public:
    static constexpr auto PluginName = "Adjust";
    static std::shared_ptr<IBridge> create(core::IMessageBridge& bridge, core::ILogger& logger,
                                           const Destroyer& destroyer);

    virtual void initialize(const Config& config) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual core::Task<std::string> getAdvertisingIdentifier() = 0;
    virtual std::string getDeviceIdentifier() const = 0;
    virtual void setPushToken(const std::string& token) = 0;
    virtual void trackEvent(const std::string& eventToken) = 0;
};

} // namespace qo::adjust
