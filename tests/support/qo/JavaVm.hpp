#pragma once

#include <string>
#include <vector>

namespace support {

/// The process's one embedded Java VM, a `JavaVM*`. The first call starts it, checking every JNI call, and
/// has it load the native libraries.
void* javaVm();

/// Removes and returns what the VM has had to say against our use of JNI.
std::vector<std::string> takeJniWarnings();

} // namespace support
