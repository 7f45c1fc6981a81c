#pragma once

#include <functional>

namespace qo::core {

class ILogger;
class IMessageBridge;

/// The native half of an SDK's plugin. An SDK's interface tells `PluginManager::createPlugin` what the Java
/// side calls it and how to make one:
///
///     class IBridge : public virtual core::IPlugin {
///     public:
///         static constexpr auto PluginName = "AdMob";
///
///         /// Defined beside `Bridge`, as `return std::make_shared<Bridge>(bridge, logger, destroyer);`.
///         static std::shared_ptr<IBridge> create(core::IMessageBridge&, core::ILogger&, const Destroyer&);
///     };
///
/// Its `Bridge` derives from that interface and from `PluginBridge`.
class IPlugin {
public:
    /// Withdraws the plugin from the Java side.
    using Destroyer = std::function<void()>;

    /// Must not call the Java side or the stage, since it may run while the process exits.
    virtual ~IPlugin() = default;

    /// Lets go of handlers and ads, and then calls the destroyer.
    virtual void destroy() = 0;
};

} // namespace qo::core
