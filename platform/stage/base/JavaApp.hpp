#pragma once

#include "platform/stage/base/Current.hpp"

namespace stage {

/// The Java program that the engine runs in, for as long as it does. The stage only keeps the two pointers
/// for those who speak JNI; whoever creates this keeps the activity's reference valid.
class JavaApp : public Current<JavaApp> {
public:
    JavaApp(void* vm, void* activity);

    /// A `JavaVM*`.
    void* vm() const { return vm_; }

    /// A `jobject`.
    void* activity() const { return activity_; }

private:
    void* vm_;
    void* activity_;
};

} // namespace stage
