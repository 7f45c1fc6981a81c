#pragma once

#include <string>

namespace qo::core {

/// The campaign that the app was installed from. A parameter that is absent is empty; none is
/// percent-decoded.
struct InstallReferrer {
    std::string raw;
    std::string utmSource;
    std::string utmMedium;
    std::string utmTerm;
    std::string utmContent;
    std::string utmCampaign;

    bool operator==(const InstallReferrer&) const = default;
};

} // namespace qo::core
