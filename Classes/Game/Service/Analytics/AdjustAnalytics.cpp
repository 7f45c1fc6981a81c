/*
 * Creates the attribution plugin and hands it its whole configuration in one call; nothing is
 * awaited, so the task gives true whatever becomes of the SDK's own start.
 */
#include "Classes/Game/Service/Analytics/AdjustAnalytics.hpp"

#include "Classes/App/BuildSettings.hpp"
#include "qo/core/PluginManager.hpp"

namespace dizazavaz {

qo::core::Task<bool> AdjustAnalytics::initialize() {
    plugin_ = qo::core::PluginManager::createPlugin<qo::adjust::IBridge>();
    plugin_->initialize(qo::adjust::Config()
                            .setToken(build::AttributionToken)
                            .setEnvironment(qo::adjust::Environment::Production)
                            .setLogLevel(qo::adjust::LogLevel{0})
                            .setEventBufferingEnabled(false));
    co_return true;
}

} // namespace dizazavaz
