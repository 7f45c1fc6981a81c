#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qo::ads {

struct AdLoadResult {
    std::string network;
    bool result = false;
    std::int32_t errorCode = 0;
    std::string errorMessage{};

    bool operator==(const AdLoadResult&) const = default;
};

/// Any of the callbacks may be empty.
struct AdObserver {
    /// An ad is ready, whether or not anybody asked for one.
    std::function<void()> onLoaded{};

    /// The outcome of a load that was asked for.
    std::function<void(const AdLoadResult& result)> onLoadResult{};

    std::function<void()> onClicked{};
};

} // namespace qo::ads
