/*
 * Binds the crash reporting interface to the plugin base whose channel carries its messages, with
 * no state of its own.
 */
#pragma once

#include "qo/core/PluginBridge.hpp"
#include "qo/firebase/crashlytics/IBridge.hpp"

namespace qo::firebase::crashlytics {

class Bridge final : public IBridge, public core::PluginBridge {
public:
    Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

    core::Task<bool> initialize() override;
    void log(const std::string& message) override;
};

} // namespace qo::firebase::crashlytics
