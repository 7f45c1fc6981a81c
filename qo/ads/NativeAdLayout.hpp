#pragma once

#include <string>
#include <unordered_map>

namespace qo::ads {

/// Tells the Java side which view of a native ad's layout shows which part of the ad.
struct NativeAdLayout {
    std::unordered_map<std::string, std::string> identifiers;
};

} // namespace qo::ads
