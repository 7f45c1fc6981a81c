#pragma once

#include <jni.h>

namespace qo::core {

/// Describes and clears the Java exception, if any, that is pending when it goes out of scope.
class JniExceptionChecker {
public:
    explicit JniExceptionChecker(JNIEnv* env) : env_(env) {}
    JniExceptionChecker(const JniExceptionChecker&) = delete;
    JniExceptionChecker& operator=(const JniExceptionChecker&) = delete;

    ~JniExceptionChecker() {
        if (env_->ExceptionCheck()) {
            env_->ExceptionDescribe();
            env_->ExceptionClear();
        }
    }

private:
    JNIEnv* env_;
};

} // namespace qo::core
