/*
 * Gives each thread its JNI environment and builds string conversion and static method lookup on
 * top of it. setVm has to come first: getEnv asks that VM for the thread's environment, attaches
 * the thread if necessary and remembers the answer. The other functions go through getEnv and
 * return an empty result when there is no environment.
 */
#include "qo/core/jni/JniUtils.hpp"

#include "qo/core/Logger.hpp"
#include "qo/core/ScopeGuard.hpp"

#include <utf8.h>

#include <atomic>
#include <stdexcept>

namespace qo::core {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

std::atomic<JavaVM*> javaVm = nullptr;
// Has three states: empty before the first request, a pointer once that succeeded, and null after
// a failure or a detach. Null counts as an answer, so it is not tried again.
thread_local std::optional<JNIEnv*> threadEnv;

JNIEnv* obtainEnv(JavaVM& vm) {
    void* env = nullptr;
    const char* problem = nullptr;
    switch (vm.GetEnv(&env, JNI_VERSION_1_4)) {
    case JNI_OK: return static_cast<JNIEnv*>(env);
    case JNI_EDETACHED:
        if (vm.AttachCurrentThread(&env, nullptr) == JNI_OK) {
            // Constructed only on a thread that was attached here. Threads that already belong to
            // the VM take the JNI_OK branch and are not detached by this code.
            thread_local const ScopeGuard detachAtThreadExit([&vm] {
                // Null rather than empty, so that a destructor running later in the thread's exit
                // gets no environment instead of attaching the thread again.
                threadEnv = nullptr;
                vm.DetachCurrentThread();
            });
            return static_cast<JNIEnv*>(env);
        }
        problem = "failed to get the environment using AttachCurrentThread!";
        break;
    case JNI_EVERSION: problem = "JNI interface version 1.4 not supported!"; break;
    default: problem = "failed to get the environment using GetEnv!";
    }
    Logger::getSystemLogger().error("%s: %s", __PRETTY_FUNCTION__, problem);
    return nullptr;
}

constexpr bool isHighSurrogate(char32_t unit) {
    // Clearing the low ten bits leaves the start of the surrogate range: 0xD83D becomes 0xD800,
    // while 0xDE00 stays 0xDE00 and is a low half.
    return (unit & ~0x3FFU) == 0xD800;
}

constexpr bool isLowSurrogate(char32_t unit) {
    return (unit & ~0x3FFU) == 0xDC00;
}

/// A Java string may hold half a pair, which no UTF-8 text can.
std::string toUtf8(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t point = units[i];
        if (isHighSurrogate(point) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
            // Each half carries ten bits. For 0xD83D 0xDE00 that is 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. The increment skips the low half, which would otherwise be replaced as a
            // lone one.
            point = 0x10000 + ((point & 0x3FF) << 10) + (units[++i] & 0x3FF);
        } else if (isHighSurrogate(point) || isLowSurrogate(point)) {
            point = ReplacementCharacter;
        }
        // No surrogate gets this far, so the unchecked append has only valid code points to
        // encode.
        utf8::unchecked::append(point, std::back_inserter(text));
    }
    return text;
}

} // namespace

void JniUtils::setVm(JavaVM* vm) {
    javaVm = vm;
}

JavaVM* JniUtils::getVm() {
    return javaVm;
}

JNIEnv* JniUtils::getEnv() {
    if (!threadEnv) {
        JavaVM* const vm = getVm();
        // This failure is not remembered, so a thread that asks before setVm can still succeed
        // later.
        if (vm == nullptr) {
            Logger::getSystemLogger().error("%s: there is no Java VM!", __PRETTY_FUNCTION__);
            return nullptr;
        }
        threadEnv = obtainEnv(*vm);
    }
    return *threadEnv;
}

std::string JniUtils::toString(jstring text) {
    JNIEnv* const env = text != nullptr ? getEnv() : nullptr;
    if (env == nullptr) {
        return {};
    }
    // Not JNI's "UTF" characters, which are not UTF-8 for NUL or beyond U+FFFF.
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    // Copies into our own buffer, so there is nothing to release afterwards.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return toUtf8(units);
}

JniString JniUtils::toJavaString(std::string_view text) {
    // Must come before the unchecked conversion, which relies on well-formed input and could read
    // past the end of a cut-off sequence.
    if (!utf8::is_valid(text.begin(), text.end())) {
        throw std::range_error("A text for the Java side is not UTF-8");
    }
    std::u16string units;
    // Enough for any text: one to three bytes become one unit, and four bytes become two.
    units.reserve(text.size());
    utf8::unchecked::utf8to16(text.begin(), text.end(), std::back_inserter(units));
    return toJavaString(units);
}

JniString JniUtils::toJavaString(std::u16string_view text) {
    JNIEnv* const env = getEnv();
    return env != nullptr ? JniString::create(env, text) : JniString();
}

std::optional<JniMethodInfo> JniUtils::getStaticMethodInfo(const char* className, const char* name,
                                                           const char* signature) {
    JNIEnv* const env = getEnv();
    if (env == nullptr) {
        return std::nullopt;
    }
    // A failed lookup leaves a Java exception pending, which would make most further JNI calls on
    // this thread invalid. The checker clears it on each return below.
    const JniExceptionChecker checker(env);
    JniLocal owner(env, env->FindClass(className));
    if (owner.get() == nullptr) {
        Logger::getSystemLogger().error("%s: can not find class %s", __PRETTY_FUNCTION__, className);
        return std::nullopt;
    }
    const jmethodID id = env->GetStaticMethodID(owner.get(), name, signature);
    if (id == nullptr) {
        Logger::getSystemLogger().error("%s: can not find static method %s in %s with signature %s",
                                        __PRETTY_FUNCTION__, name, className, signature);
        return std::nullopt;
    }
    // The class reference goes along with the id, since the call needs both and a method id is
    // valid only while its class stays loaded.
    return JniMethodInfo{env, std::move(owner), id};
}

} // namespace qo::core
