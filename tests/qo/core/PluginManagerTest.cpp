/*
 * Follows plugins from start-up to shutdown by watching the messages that the Java side receives.
 * Creating a plugin announces it, calling its destroyer withdraws it, and shutting down withdraws
 * what is left and drops services, handlers, pending requests and running tasks. The host records
 * this traffic in order, and taking it clears the record, so each check covers only the steps
 * since the last one.
 */
#include "qo/core/PluginManager.hpp"

#include "qo/core/Delay.hpp"
#include "qo/core/Platform.hpp"
#include "qo/core/ServiceLocator.hpp"
#include "qo/core/jni/JniUtils.hpp"
#include "tests/support/qo/HostTest.hpp"

namespace qo::core {
namespace {

using namespace testing;
using support::Answer;
using support::Message;
using support::Started;

// The least that createPlugin needs: a name to announce and a create function. The destroyer
// passed to create is what withdraws the plugin, so it is kept until destroy is called.
class Plugin : public IPlugin {
public:
    static constexpr auto PluginName = "AdMob";

    static std::shared_ptr<Plugin> create(IMessageBridge&, ILogger&, const Destroyer& destroyer) {
        auto plugin = std::make_shared<Plugin>();
        plugin->destroyer_ = destroyer;
        return plugin;
    }

    void destroy() override { destroyer_(); }

private:
    Destroyer destroyer_;
};

class PluginOwner : public IService {
public:
    Task<bool> initialize() override { co_return true; }
    void destroy() override { plugin_->destroy(); }

private:
    // The plugin is created together with its owner, so merely constructing the service already
    // sends addPlugin.
    std::shared_ptr<Plugin> plugin_ = PluginManager::createPlugin<Plugin>();
};

const Message Added{"addPlugin", "AdMob"};
const Message Removed{"removePlugin", "AdMob"};

using Plugins = support::HostTest;

// Does its own set-up instead of using the fixture, because start-up itself is under test. The VM
// is cleared first, so initializePlugins has to find it again.
TEST(PluginStartUp, HandsTheJavaSideTheEnginesActivityAndTheVersion) {
    const stage::Scheduler scheduler;
    support::JavaHost host;
    JniUtils::setVm(nullptr);

    PluginManager::initializePlugins();
    PluginManager::setLogLevel(LogLevel::Warn);

    const auto& app = stage::JavaApp::current();
    // The wrapper owns the local reference that getActivity returns. Two references to one object
    // may differ in value, which is why IsSameObject compares them.
    const JniLocal activity(JniUtils::getEnv(), static_cast<jobject>(PluginManager::getActivity()));
    EXPECT_EQ(JniUtils::getVm(), app.vm());
    EXPECT_TRUE(activity.env()->IsSameObject(activity.get(), static_cast<jobject>(app.activity())));
    EXPECT_THAT(host.takeTraffic(),
                ElementsAre(Message{"initializePlugins", "2.7.1"}, Message{"setLogLevel", "5"}));
}

TEST_F(Plugins, APluginIsWithdrawnOnceByDestroyAndNeverByItsDestructor) {
    const auto plugin = PluginManager::createPlugin<Plugin>();
    // Dropping the last pointer without calling destroy sends nothing, so this plugin stays
    // announced.
    PluginManager::createPlugin<Plugin>().reset();
    EXPECT_THAT(host.takeTraffic(), ElementsAre(Added, Added));

    plugin->destroy();
    // The second call must send nothing. Both plugins bear the same name, and one more
    // removePlugin would withdraw the other one too.
    plugin->destroy();
    EXPECT_THAT(host.takeTraffic(), ElementsAre(Removed));
    EXPECT_EQ(PluginManager::getBridge().call("AdMobBridgeCreateRewardedAd", "x"), "true")
        << "the other is there";
}

TEST_F(Plugins, ShuttingDownLeavesNothingThatReachesIntoTheNextRun) {
    IMessageBridge& bridge = PluginManager::getBridge();
    ServiceLocator::provide<PluginOwner>(std::make_shared<PluginOwner>());
    const auto ownerless = PluginManager::createPlugin<Plugin>();
    bridge.registerHandler([](const std::string&) {}, "Event");
    // The late reply is held back until release is called, by which time the next run has begun.
    host.answer("Platform_getDeviceId", Answer::reply("old").late());
    const Started oldRequest(Platform::getDeviceId());

    auto token = std::make_shared<int>();
    const std::weak_ptr heldByTask = token;
    // The token moves into the coroutine's own parameter, so it lives exactly as long as the
    // suspended task. An expired weak pointer therefore proves that shutdown destroyed the task.
    noAwait([](std::shared_ptr<int>) -> Task<> {
        co_await Delay(1);
        ADD_FAILURE() << "an abandoned task went on";
    }(std::move(token)));
    // Discards the messages of the set-up, so that the next check sees only what shutdown sends.
    host.takeTraffic();

    PluginManager::shutDown();
    EXPECT_TRUE(heldByTask.expired());
    EXPECT_EQ(ServiceLocator::resolve<PluginOwner>(), nullptr);
    // One withdrawal is for the plugin of the service, the other for the plugin that no service
    // owns.
    EXPECT_THAT(host.takeTraffic(), ElementsAre(Removed, Removed));

    PluginManager::initializePlugins();
    // Registering "Event" again would throw if the handler of the previous run were still there.
    EXPECT_NO_THROW(bridge.registerHandler([](const std::string&) {}, "Event"));
    host.answer("Platform_getDeviceId", "new");
    host.release();
    const Started newRequest(Platform::getDeviceId());
    // Passes the one second for which the abandoned task was waiting. The old reply must neither
    // complete the old request nor be taken for the answer to the new one.
    advance(2);
    EXPECT_FALSE(oldRequest.done());
    EXPECT_EQ(newRequest.get(), "new");
}

} // namespace
} // namespace qo::core
