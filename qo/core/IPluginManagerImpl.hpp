#pragma once

namespace qo::core {

class IMessageBridge;

/// Supplies the plugin manager's bridge.
class IPluginManagerImpl {
public:
    virtual ~IPluginManagerImpl() = default;

    virtual void initialize() = 0;
    virtual IMessageBridge& getBridge() = 0;

    /// Forgets the bridge's handlers and pending calls.
    virtual void shutDown() = 0;
};

} // namespace qo::core
