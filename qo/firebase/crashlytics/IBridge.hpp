#pragma once

#include "qo/core/IPlugin.hpp"
#include "qo/core/Task.hpp"

#include <memory>
#include <string>

namespace qo::firebase::crashlytics {

class IBridge : public virtual core::IPlugin {
public:
    static constexpr auto PluginName = "FirebaseCrashlytics";
    static std::shared_ptr<IBridge> create(core::IMessageBridge& bridge, core::ILogger& logger,
                                           const Destroyer& destroyer);

    virtual core::Task<bool> initialize() = 0;

    /// Adds a line to what the next crash report will carry.
    virtual void log(const std::string& message) = 0;
};

} // namespace qo::firebase::crashlytics
