#pragma once

#include "qo/core/jni/JniLocal.hpp"

namespace qo::core {

/// A static Java method, ready to be called on the thread that looked it up.
struct JniMethodInfo {
    JNIEnv* env;
    JniLocal<jclass> owner;
    jmethodID id;
};

} // namespace qo::core
