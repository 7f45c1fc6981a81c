#pragma once

#include "qo/core/ILogger.hpp"
#include "qo/core/IPlugin.hpp"
#include "qo/core/Lifetime.hpp"
#include "qo/core/MessageHandlers.hpp"
#include "qo/core/PluginChannel.hpp"

namespace qo::core {

/// What every SDK's `Bridge` starts from. A bridge keeps none of its SDK's state: an operation is a message
/// on the channel, and an event is a message to one of its listeners.
class PluginBridge : public virtual IPlugin {
public:
    /// Stops listening and withdraws the plugin. A second call does nothing.
    void destroy() override;

    /// For whatever points at the bridge and may outlive it. Ends with `destroy`, or else with the object.
    Lifetime::Watch watch() const { return lifetime_.watch(); }

protected:
    /// Stands for a key in the log.
    static constexpr auto MaskedKey = "********";

    PluginBridge(const std::string& pluginName, IMessageBridge& bridge, const ILogger& logger,
                 Destroyer destroyer);

    /// Throws if the event has a listener, so of a plugin with events only one bridge can be alive.
    void listen(const std::string& event, MessageHandler listener);

    /// For an event whose text means nothing.
    void listen(const std::string& event, std::function<void()> listener);

    const PluginChannel channel_;
    const ILogger& logger_;

private:
    Destroyer destroyer_;
    MessageHandlers handlers_;
    Lifetime lifetime_;
};

} // namespace qo::core
