#pragma once

#include "qo/core/Task.hpp"

namespace qo::core {

/// What the `ServiceLocator` holds.
class IService {
public:
    virtual ~IService() = default;

    /// True when the service came up.
    virtual Task<bool> initialize() = 0;

    /// Releases what `initialize` acquired. The locator calls it when it lets the service go.
    virtual void destroy() = 0;
};

} // namespace qo::core
