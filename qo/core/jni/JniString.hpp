/*
 * Owns the local reference to a Java string and creates one from UTF-16 units.
 */
#pragma once

#include "qo/core/jni/JniExceptionChecker.hpp"
#include "qo/core/jni/JniLocal.hpp"

#include <string_view>

namespace qo::core {

class JniString : public JniLocal<jstring> {
public:
    using JniLocal::JniLocal;

    static JniString create(JNIEnv* env, std::u16string_view text) {
        // If NewString fails, the result holds null, and the checker clears the pending exception
        // on the way out.
        const JniExceptionChecker checker(env);
        return {env,
                env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()))};
    }
};

} // namespace qo::core
