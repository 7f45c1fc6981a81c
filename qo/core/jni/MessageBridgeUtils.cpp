/*
 * Carries tagged text messages between the native side and Java. Outgoing ones are a static Java
 * call on the calling thread, whose reply is converted back. Incoming ones enter through the
 * exported function, are copied into native strings and go to the library's thread, where the
 * plugin manager's bridge finds the handler.
 */
#include "qo/core/jni/MessageBridgeUtils.hpp"

#include "qo/core/Logger.hpp"
#include "qo/core/MessageBridgeNative.hpp"
#include "qo/core/PluginManager.hpp"
#include "qo/core/Thread.hpp"
#include "qo/core/jni/JniUtils.hpp"

namespace qo::core {
namespace {

/// Nothing that the Java side sends may end the game.
void deliver(const std::string& tag, const std::string& message) {
    try {
        PluginManager::getBridge().callNative(tag, message);
    } catch (const UnknownTag&) { // NOLINT(bugprone-empty-catch): the bridge has logged it.
    } catch (const std::exception& error) {
        PluginManager::getLogger().error("%s: the handler of %s failed: %s", __PRETTY_FUNCTION__, tag.c_str(),
                                         error.what());
    } catch (...) {
        logDropped(std::current_exception());
    }
}

} // namespace

std::string MessageBridgeUtils::call(const std::string& tag, const std::string& message) {
    // The two temporary strings last until the end of this statement, so their references are
    // valid throughout the call and deleted after it. A text that is not UTF-8 throws before Java
    // is reached.
    const auto reply = JniUtils::callStaticObjectMethod(
        "com/qo/internal/MessageBridgeKt", "qo_staticCall",
        "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", JniUtils::toJavaString(tag).get(),
        JniUtils::toJavaString(message).get());
    // A call that failed gives null and so an empty reply, which the caller cannot tell from a
    // genuinely empty one.
    return JniUtils::toString(static_cast<jstring>(reply.get()));
}

extern "C" JNIEXPORT void JNICALL Java_com_qo_PluginManagerKt_qo_1callNativeInternal(JNIEnv*, jclass,
                                                                                     jstring javaTag,
                                                                                     jstring javaMessage) {
    try {
        // The texts are converted before the hand-over, because the Java references end when this
        // function returns, while the job may run later. The catch below covers converting and
        // queueing; deliver has its own for the handler.
        Thread::runOnLibraryThread([tag = JniUtils::toString(javaTag),
                                    message = JniUtils::toString(javaMessage)] { deliver(tag, message); });
    } catch (...) {
        logDropped(std::current_exception());
    }
}

} // namespace qo::core
