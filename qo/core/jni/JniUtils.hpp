#pragma once

#include "qo/core/jni/JniExceptionChecker.hpp"
#include "qo/core/jni/JniMethodInfo.hpp"
#include "qo/core/jni/JniString.hpp"

#include <optional>
#include <string>

namespace qo::core {

/// Every call to Java goes through here, from any thread. A call that cannot be made, or that throws, is
/// logged and gives null or false.
class JniUtils {
public:
    JniUtils() = delete;

    static void setVm(JavaVM* vm);
    static JavaVM* getVm();

    /// Null if the thread can have none. A thread that this attaches to the VM is detached when it ends.
    static JNIEnv* getEnv();

    /// UTF-8; empty for null. Half a surrogate pair becomes U+FFFD.
    static std::string toString(jstring text);

    /// Throws `std::range_error` unless `text` is UTF-8.
    static JniString toJavaString(std::string_view text);
    static JniString toJavaString(std::u16string_view text);

    static std::optional<JniMethodInfo> getStaticMethodInfo(const char* className, const char* name,
                                                            const char* signature);

    static void callStaticVoidMethod(const char* className, const char* name, const char* signature,
                                     auto... arguments) {
        callStatic(&JNIEnv::CallStaticVoidMethod, className, name, signature, arguments...);
    }

    static JniLocal<jobject> callStaticObjectMethod(const char* className, const char* name,
                                                    const char* signature, auto... arguments) {
        return {getEnv(),
                callStatic(&JNIEnv::CallStaticObjectMethod, className, name, signature, arguments...)};
    }

    static bool callStaticBooleanMethod(const char* className, const char* name, const char* signature,
                                        auto... arguments) {
        return callStatic(&JNIEnv::CallStaticBooleanMethod, className, name, signature, arguments...) !=
               JNI_FALSE;
    }

private:
    template <class Result>
    static Result callStatic(Result (JNIEnv::*call)(jclass, jmethodID, ...), const char* className,
                             const char* name, const char* signature, auto... arguments) {
        const auto method = getStaticMethodInfo(className, name, signature);
        if (!method) {
            return Result();
        }
        const JniExceptionChecker checker(method->env);
        return (method->env->*call)(method->owner.get(), method->id, arguments...);
    }
};

} // namespace qo::core
