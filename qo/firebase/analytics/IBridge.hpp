/*
 * The contract for sending usage data to Firebase Analytics: user properties, screen views and
 * named events. An event parameter is a 64-bit integer, a double or a string, so a true or false
 * has to travel as one of these.
 */
#pragma once

#include "qo/core/IPlugin.hpp"
#include "qo/core/Task.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

namespace qo::firebase::analytics {

using Parameters = std::unordered_map<std::string, std::variant<std::int64_t, double, std::string>>;

class IBridge : public virtual core::IPlugin {
public:
    static constexpr auto PluginName = "FirebaseAnalytics";
    static std::shared_ptr<IBridge> create(core::IMessageBridge& bridge, core::ILogger& logger,
                                           const Destroyer& destroyer);

    virtual core::Task<bool> initialize() = 0;
    virtual void setUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void trackScreen(const std::string& name) = 0;
    virtual void logEvent(const std::string& name, const Parameters& parameters) = 0;
};

} // namespace qo::firebase::analytics
