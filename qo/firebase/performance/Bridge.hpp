/*
 * Implements the performance interface on top of the plugin base and its channel. Traces are made
 * here but not kept, so there is no field for them.
 */
#pragma once

#include "qo/core/PluginBridge.hpp"
#include "qo/firebase/performance/IBridge.hpp"

namespace qo::firebase::performance {

class Bridge final : public IBridge, public core::PluginBridge {
public:
    Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

    core::Task<bool> initialize() override;
    bool isDataCollectionEnabled() const override;
    void setDataCollectionEnabled(bool enabled) override;
    std::shared_ptr<ITrace> newTrace(const std::string& name) override;
};

} // namespace qo::firebase::performance
