/*
 * Wraps the static methods of the Java plugin host. initializePlugins supplies the VM that the
 * other calls depend on; until one is set, they log an error and have no effect, and getActivity
 * gives null.
 */
#include "qo/core/jni/PluginManagerUtils.hpp"

#include "platform/stage/base/JavaApp.hpp"
#include "platform/stage/base/Log.hpp"
#include "qo/core/jni/JniUtils.hpp"

namespace qo::core::PluginManagerUtils {
namespace {

constexpr auto HostClass = "com/qo/PluginManagerKt";

void callWithText(const char* method, const std::string& text) {
    // Throws std::range_error, without calling Java, if the text is not UTF-8.
    JniUtils::callStaticVoidMethod(HostClass, method, "(Ljava/lang/String;)V",
                                   JniUtils::toJavaString(text).get());
}

} // namespace

void initializePlugins(const std::string& version) {
    const auto* const app = stage::JavaApp::currentIfAny();
    // Without a current app nothing is set up and the host is not started.
    if (stage::check(app != nullptr)) {
        // The order matters: the two calls after this need the VM, and the host should have its
        // activity before it starts the plugins.
        JniUtils::setVm(static_cast<JavaVM*>(app->vm()));
        setActivity(app->activity());
        callWithText("qo_staticInitializePlugins", version);
    }
}

void setLogLevel(int priority) {
    JniUtils::callStaticVoidMethod(HostClass, "qo_staticSetLogLevel", "(I)V", priority);
}

void* getActivity() {
    // Gives up ownership; otherwise the temporary would delete the reference before the caller
    // could use it.
    return JniUtils::callStaticObjectMethod(HostClass, "qo_staticGetActivity", "()Ljava/lang/Object;")
        .release();
}

void setActivity(void* activity) {
    JniUtils::callStaticVoidMethod(HostClass, "qo_staticSetActivity", "(Ljava/lang/Object;)V",
                                   static_cast<jobject>(activity));
}

void addPlugin(const std::string& name) {
    callWithText("qo_staticAddPlugin", name);
}

void removePlugin(const std::string& name) {
    callWithText("qo_staticRemovePlugin", name);
}

} // namespace qo::core::PluginManagerUtils
