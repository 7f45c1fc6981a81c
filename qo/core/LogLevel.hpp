#pragma once

#include <cstdint>

namespace qo::core {

enum class LogLevel : std::int32_t { Verbose, Debug, Info, Warn, Error, Assert };

/// The system log's priority: 2 for `Verbose` up to 7, and 0 ("unknown") for anything else.
constexpr int getLogLevelPriority(LogLevel level) {
    return level >= LogLevel::Verbose && level <= LogLevel::Assert ? static_cast<int>(level) + 2 : 0;
}

} // namespace qo::core
