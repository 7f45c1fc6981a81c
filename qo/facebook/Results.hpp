#pragma once

#include <string>

namespace qo::facebook {

/// How something ended that the player could back out of.
struct DialogResult {
    bool successful = false;
    bool canceled = false;
    std::string errorMessage;

    bool operator==(const DialogResult&) const = default;
};

using LoginResult = DialogResult;
using ShareResult = DialogResult;

struct GraphResult {
    bool successful = false;
    std::string response;
    std::string errorMessage;

    bool operator==(const GraphResult&) const = default;
};

} // namespace qo::facebook
