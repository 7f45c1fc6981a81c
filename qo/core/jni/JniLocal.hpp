#pragma once

#include <jni.h>

#include <utility>

namespace qo::core {

/// Owns a local reference, which may be null. The engine's thread does not return to Java while the game
/// runs, so a reference that it does not delete is never freed.
template <class Reference>
class JniLocal {
public:
    JniLocal() = default;
    JniLocal(JNIEnv* env, Reference reference) : env_(env), reference_(reference) {}
    JniLocal(JniLocal&& other) noexcept : env_(other.env_), reference_(other.release()) {}

    ~JniLocal() {
        if (reference_ != nullptr) {
            env_->DeleteLocalRef(reference_);
        }
    }

    JNIEnv* env() const { return env_; }
    Reference get() const { return reference_; }
    Reference release() { return std::exchange(reference_, nullptr); }

private:
    JNIEnv* env_ = nullptr;
    Reference reference_ = nullptr;
};

} // namespace qo::core
