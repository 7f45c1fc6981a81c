#include "Classes/App/GameApplication.hpp"
#include "platform/stage/app/Desktop.hpp"
#include "platform/stage/app/Window.hpp"
#include "platform/stage/base/JavaApp.hpp"
#include "qo/core/Logger.hpp"
#include "qo/core/jni/JniUtils.hpp"

#include <cstdlib>
#include <vector>

using qo::core::JniUtils;

namespace {

std::vector<std::string> toTexts(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> texts;
    for (jsize i = 0, count = env->GetArrayLength(array); i < count; ++i) {
        const qo::core::JniLocal element(env, static_cast<jstring>(env->GetObjectArrayElement(array, i)));
        texts.push_back(JniUtils::toString(element.get()));
    }
    return texts;
}

} // namespace

/// Called by the VM as it starts, where the start script names this library as an agent: the display and the
/// graphics driver then start while the VM boots, which takes about as long. The game itself starts as ever.
extern "C" JNIEXPORT jint JNICALL Agent_OnLoad(JavaVM*, char*, void*) {
    stage::Window::prepare();
    return JNI_OK;
}

/// Runs the whole game on the calling thread, and returns the process's exit status.
extern "C" JNIEXPORT jint JNICALL Java_velmora_host_Launcher_run(JNIEnv* env, jclass, jobject activity,
                                                                 jobjectArray arguments, jstring assetRoot) {
    try {
        JavaVM* vm = nullptr;
        env->GetJavaVM(&vm);
        JniUtils::setVm(vm);
        const stage::JavaApp java(vm, activity);
        GameApplication application;
        return stage::runOnDesktop(application,
                                   {"Poker Velmora", "poker-velmora", JniUtils::toString(assetRoot)},
                                   toTexts(env, arguments));
    } catch (...) {
        qo::core::logDropped(std::current_exception());
        return EXIT_FAILURE;
    }
}
