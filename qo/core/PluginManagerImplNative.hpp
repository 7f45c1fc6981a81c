/*
 * Creates and owns the native message bridge; `initialize` must come first, since the other two
 * methods dereference the pointer that it sets.
 */
#pragma once

#include "qo/core/IPluginManagerImpl.hpp"
#include "qo/core/MessageBridgeNative.hpp"

#include <memory>

namespace qo::core {

class PluginManagerImplNative final : public IPluginManagerImpl {
public:
    explicit PluginManagerImplNative(ILogger& logger) : logger_(logger) {}

    void initialize() override { bridge_ = std::make_shared<MessageBridgeNative>(logger_); }
    IMessageBridge& getBridge() override { return *bridge_; }
    // The bridge is emptied, not destroyed, so references from `getBridge` stay valid.
    void shutDown() override { bridge_->clear(); }

private:
    ILogger& logger_;
    std::shared_ptr<MessageBridgeNative> bridge_;
};

} // namespace qo::core
