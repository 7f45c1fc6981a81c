/*
 * Tries the app's link first, and opens the web page only if openUrl reports that this failed.
 */
#include "Classes/Game/Common/Links.hpp"

#include "Classes/App/BuildSettings.hpp"
#include "platform/stage/system/Device.hpp"

namespace dizazavaz::common {

void openSocialPage() {
    const auto& device = stage::Device::current();
    if (!device.openUrl(build::SocialAppLink)) {
        device.openUrl(build::SocialPage);
    }
}

} // namespace dizazavaz::common
