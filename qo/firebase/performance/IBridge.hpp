/*
 * The contract for Firebase Performance: start it up, read or switch data collection, and create
 * named traces.
 */
#pragma once

#include "qo/core/IPlugin.hpp"
#include "qo/core/Task.hpp"
#include "qo/firebase/performance/ITrace.hpp"

#include <memory>

namespace qo::firebase::performance {

class IBridge : public virtual core::IPlugin {
public:
    static constexpr auto PluginName = "FirebasePerformance";
    static std::shared_ptr<IBridge> create(core::IMessageBridge& bridge, core::ILogger& logger,
                                           const Destroyer& destroyer);

    virtual core::Task<bool> initialize() = 0;
    // The implementation asks the Java side on each call and keeps no copy of the setting.
    virtual bool isDataCollectionEnabled() const = 0;
    virtual void setDataCollectionEnabled(bool enabled) = 0;

    /// Null if the Java side refuses.
    virtual std::shared_ptr<ITrace> newTrace(const std::string& name) = 0;
};

} // namespace qo::firebase::performance
