#pragma once

#include <string>

/// The calls to the Java side's plugin host.
namespace qo::core::PluginManagerUtils {

/// Takes the engine's VM, hands the host the engine's activity, and starts it.
void initializePlugins(const std::string& version);

void setLogLevel(int priority);

/// A `jobject`: a local reference, which the caller deletes.
void* getActivity();
void setActivity(void* activity);

void addPlugin(const std::string& name);
void removePlugin(const std::string& name);

} // namespace qo::core::PluginManagerUtils
