#include "platform/stage/base/JavaApp.hpp"

#include <clocale>

namespace stage {

JavaApp::JavaApp(void* vm, void* activity) : vm_(vm), activity_(activity) {
    // The VM has adopted the user's locale, in which the C library may read "1.5" as 1.
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace stage
