/*
 * Starts one Java VM for the whole process and collects the warnings it prints about JNI calls.
 * `javaVm` creates it on first use, with `printForVm` as the VM's print function, and loads the
 * native libraries into it. `takeJniWarnings` empties the list that this function fills, under a
 * shared lock.
 */
#include "tests/support/qo/JavaVm.hpp"

#include "qo/core/Text.hpp"
#include "qo/core/jni/JniUtils.hpp"

#include <array>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <stdexcept>

namespace support {
namespace {

using qo::core::JniUtils;

// The VM's threads outlive main.
[[clang::no_destroy]] std::mutex warningsMutex;
[[clang::no_destroy]] std::vector<std::string> warnings;

// Takes the place of `vfprintf`, so it returns the number of characters. The text goes to stderr
// whatever stream the VM names. The VM may print from its own threads, hence the lock.
[[gnu::format(printf, 2, 0)]] jint JNICALL printForVm(std::FILE*, const char* pattern,
                                                      std::va_list arguments) {
    const std::string text = qo::core::vformat(pattern, arguments);
    std::fputs(text.c_str(), stderr);
    if (text.find("WARNING") != std::string::npos) {
        const std::scoped_lock lock(warningsMutex);
        warnings.push_back(text);
    }
    return static_cast<jint>(text.size());
}

JavaVMOption option(const char* text, void* extra = nullptr) {
    return {const_cast<char*>(text), extra};
}

JavaVM* startVm() {
    // The VM needs these for itself, and with the option below it would leave them to a sanitizer.
    for (const int fault : {SIGSEGV, SIGBUS, SIGFPE}) {
        std::signal(fault, SIG_DFL);
    }
    std::array options{
        option("vfprintf", reinterpret_cast<void*>(&printForVm)),
        option("-Djava.class.path=" LIBRARY_FOLDER "/host.jar:" LIBRARY_FOLDER "/scripted_host.jar"),
        option("-Xcheck:jni"),
        // Turns off the check of signal handlers, which reads freed memory while the process exits.
        option("-XX:+AllowUserSignalHandlers"),
        option("-Xrs"),
        option("-Xshare:auto"),
        option("-Xms8m"),
        option("-Xmx512m"),
        option("-XX:+UseSerialGC"),
        option("-XX:TieredStopAtLevel=1"),
        option("-XX:-UsePerfData"),
    };
    // JNI_FALSE makes the start fail on an option the VM does not know, rather than pass over it.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK) {
        throw std::runtime_error("The Java VM did not start");
    }

    JniUtils::setVm(vm);
    // Loaded by a Java class and not from here, because the VM ties a native library to the class
    // loader that asks for it and looks for native methods there.
    for (const char* library : {LIBRARY_FOLDER "/libqo.so", LIBRARY_FOLDER "/libhost.so"}) {
        JniUtils::callStaticVoidMethod("support/ScriptedHost", "load", "(Ljava/lang/String;)V",
                                       JniUtils::toJavaString(library).get());
    }
    return vm;
}

} // namespace

void* javaVm() {
    // Started once, even if several threads ask together. If the start throws, the next call tries
    // again. The VM is not destroyed here, so the pointer stays good until the process ends.
    static JavaVM* const vm = startVm();
    return vm;
}

std::vector<std::string> takeJniWarnings() {
    const std::scoped_lock lock(warningsMutex);
    return std::exchange(warnings, {});
}

} // namespace support
