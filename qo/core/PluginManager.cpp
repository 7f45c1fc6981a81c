#include "qo/core/PluginManager.hpp"

#include "qo/core/Logger.hpp"
#include "qo/core/NoAwait.hpp"
#include "qo/core/Platform.hpp"
#include "qo/core/PluginManagerImplNative.hpp"
#include "qo/core/ServiceLocator.hpp"
#include "qo/core/Thread.hpp"
#include "qo/core/jni/PluginManagerUtils.hpp"

#include <map>

namespace qo::core {
namespace {

constexpr auto LibraryVersion = "2.7.1";

/// The names that the Java side has been told, by ticket. A ticket withdraws its name once at most.
std::map<int, std::string> announced;
int nextTicket = 0;

void withdraw(int ticket) {
    if (const auto entry = announced.extract(ticket)) {
        PluginManagerUtils::removePlugin(entry.mapped());
    }
}

} // namespace

// Plugins refer to these two, and the static objects that hold plugins may be the last to go.
[[clang::no_destroy]] std::shared_ptr<Logger> PluginManager::logger_;
[[clang::no_destroy]] std::shared_ptr<IPluginManagerImpl> PluginManager::impl_;

void PluginManager::initializePlugins() {
    PluginManagerUtils::initializePlugins(LibraryVersion);
    if (!impl_) {
        logger_ = std::make_shared<Logger>("qo-x");
        impl_ = std::make_shared<PluginManagerImplNative>(*logger_);
        impl_->initialize();
    }
    Thread::initialize();
    Platform::initialize(getBridge());
}

void PluginManager::shutDown() {
    // First, while the services that they refer to are alive; again, for those that a `destroy` has started.
    abandonUnawaitedTasks();
    ServiceLocator::clear();
    abandonUnawaitedTasks();

    while (!announced.empty()) {
        withdraw(announced.rbegin()->first);
    }
    if (impl_) {
        impl_->shutDown();
    }
    Thread::dropMainThreadJobs();
}

IMessageBridge& PluginManager::getBridge() {
    if (!impl_) {
        throw std::logic_error("The plugins have not been initialized");
    }
    return impl_->getBridge();
}

ILogger& PluginManager::getLogger() {
    return logger_ ? *logger_ : Logger::getSystemLogger();
}

void PluginManager::setLogLevel(LogLevel level) {
    PluginManagerUtils::setLogLevel(getLogLevelPriority(level));
}

void* PluginManager::getActivity() {
    return PluginManagerUtils::getActivity();
}

void PluginManager::setActivity(void* activity) {
    PluginManagerUtils::setActivity(activity);
}

IPlugin::Destroyer PluginManager::announce(const std::string& name) {
    PluginManagerUtils::addPlugin(name);
    announced.emplace(nextTicket, name);
    return [ticket = nextTicket++] { withdraw(ticket); };
}

} // namespace qo::core
