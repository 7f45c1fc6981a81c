#pragma once

#include "qo/core/ILogger.hpp"
#include "qo/core/IMessageBridge.hpp"
#include "qo/core/IPlugin.hpp"
#include "qo/core/LogLevel.hpp"

#include <concepts>
#include <memory>
#include <string>

namespace qo::core {

class IPluginManagerImpl;
class Logger;

/// Starts the link to the Java side and makes the plugins. Engine thread only.
class PluginManager {
public:
    PluginManager() = delete;

    /// Introduces the library to the Java side of `stage::JavaApp`. Comes before everything else here and in
    /// `Platform`. It may be called again: the bridge and the logger, once made, last as long as the process.
    static void initializePlugins();

    /// Ends a run, so that another can start in this process: abandons the tasks that are still waiting,
    /// destroys the locator's services, withdraws the plugins that are left and forgets every handler and
    /// UI-thread job. Call it outside any task, while the engine is still there.
    static void shutDown();

    /// Announces the plugin to the Java side and makes its native half (see `IPlugin`). It is withdrawn by
    /// its `destroy`, not by its destructor; and at once if its constructor throws.
    template <std::derived_from<IPlugin> I>
    static std::shared_ptr<I> createPlugin() {
        const auto withdraw = announce(I::PluginName);
        try {
            return I::create(getBridge(), getLogger(), withdraw);
        } catch (...) {
            withdraw();
            throw;
        }
    }

    static IMessageBridge& getBridge();
    static ILogger& getLogger();

    /// Sets the threshold of the Java side's log.
    static void setLogLevel(LogLevel level);

    /// A `jobject`: a local reference, which the caller deletes.
    static void* getActivity();
    static void setActivity(void* activity);

private:
    static IPlugin::Destroyer announce(const std::string& name);

    static std::shared_ptr<Logger> logger_;
    static std::shared_ptr<IPluginManagerImpl> impl_;
};

} // namespace qo::core
