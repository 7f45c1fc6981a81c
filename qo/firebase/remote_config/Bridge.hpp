/*
 * Implements the remote config interface over the plugin base's channel. The class keeps no
 * values, so its getters can be const although each one sends a message.
 */
#pragma once

#include "qo/core/PluginBridge.hpp"
#include "qo/firebase/remote_config/IBridge.hpp"

namespace qo::firebase::remote_config {

class Bridge final : public IBridge, public core::PluginBridge {
public:
    Bridge(core::IMessageBridge& bridge, core::ILogger& logger, const Destroyer& destroyer);

    core::Task<bool> initialize() override;
    // Both arguments have the same type, so a caller who swaps them gets no compile error.
    core::Task<> setSettings(std::int64_t fetchTimeOut, std::int64_t fetchInterval) override;
    core::Task<FetchStatus> fetch(std::int64_t fetchInterval) override;
    core::Task<bool> activate() override;
    core::Task<> setDefaults(const Defaults& defaults) override;
    bool getBool(const std::string& key) const override;
    std::int64_t getLong(const std::string& key) const override;
    double getDouble(const std::string& key) const override;
    std::string getString(const std::string& key) const override;
};

} // namespace qo::firebase::remote_config
