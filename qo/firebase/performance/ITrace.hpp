#pragma once

#include <cstdint>
#include <string>

namespace qo::firebase::performance {

/// A named stretch of time, with counters. Releasing it does not stop it.
class ITrace {
public:
    virtual ~ITrace() = default;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void putMetric(const std::string& name, std::int64_t value) = 0;
    virtual void incrementMetric(const std::string& name, std::int64_t increment) = 0;

    /// Throws if the reply is not a number.
    virtual std::int64_t getLongMetric(const std::string& name) const = 0;
};

} // namespace qo::firebase::performance
