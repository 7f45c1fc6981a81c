/*
 * Asks the platform for its safe inset and derives one margin for both sides.
 */
#include "Classes/Game/Common/SafeArea.hpp"

#include "platform/stage/base/Log.hpp"

namespace dizazavaz::common {

qo::core::SafeInset safeInset() {
    try {
        return qo::core::Platform::getSafeInset();
    } catch (const std::exception& error) {
        stage::log(stage::LogLevel::Info, "game", std::string("No safe inset: ") + error.what());
        return {};
    }
}

float safeSideMargin() {
    const qo::core::SafeInset inset = safeInset();
    // Insets of 40 and 0 give 20 for each side, so the layout stays symmetrical.
    return (static_cast<float>(inset.left) + static_cast<float>(inset.right)) / 2;
}

} // namespace dizazavaz::common
