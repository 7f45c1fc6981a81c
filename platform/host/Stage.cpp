// The native methods of velmora.host.Stage.

#include "platform/stage/base/Log.hpp"
#include "platform/stage/scene/Screen.hpp"
#include "platform/stage/system/Device.hpp"

#include <jni.h>

#include <cmath>

namespace {

// Copies the bytes unchanged, and leaves no array elements to release. The array must not be null;
// an empty one gives an empty string.
std::string textOf(JNIEnv* env, jbyteArray utf8) {
    const jsize length = env->GetArrayLength(utf8);
    std::string text(static_cast<std::size_t>(length), '\0');
    env->GetByteArrayRegion(utf8, 0, length, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

// Falls back to a zero size while there is no screen, so Java may ask at such times too.
stage::Size frameSize() {
    const auto* const screen = stage::Screen::currentIfAny();
    return screen != nullptr ? screen->frameSize() : stage::Size{};
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_velmora_host_Stage_frameWidth(JNIEnv*, jclass) {
    // Rounds to the nearest pixel: 719.6 gives 720, where a bare cast would give 719.
    return static_cast<jint>(std::lround(frameSize().width));
}

JNIEXPORT jint JNICALL Java_velmora_host_Stage_frameHeight(JNIEnv*, jclass) {
    return static_cast<jint>(std::lround(frameSize().height));
}

JNIEXPORT jboolean JNICALL Java_velmora_host_Stage_openUrl(JNIEnv* env, jclass, jbyteArray url) {
    const auto* const device = stage::Device::currentIfAny();
    // Without a device the answer is false, and the bytes are not even copied.
    return device != nullptr && device->openUrl(textOf(env, url));
}

JNIEXPORT void JNICALL Java_velmora_host_Stage_log(JNIEnv* env, jclass, jint priority, jbyteArray message) {
    stage::log(static_cast<stage::LogLevel>(priority), "host", textOf(env, message));
}

} // extern "C"
