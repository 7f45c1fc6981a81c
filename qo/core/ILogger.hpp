#pragma once

namespace qo::core {

/// Takes `printf` patterns. The library's messages begin with their writer's signature:
///
///     logger.debug("%s: id = %s", __PRETTY_FUNCTION__, id.c_str());
class ILogger {
public:
    virtual ~ILogger() = default;

    [[gnu::format(printf, 2, 3)]] virtual void verbose(const char* pattern, ...) const = 0;
    [[gnu::format(printf, 2, 3)]] virtual void debug(const char* pattern, ...) const = 0;
    [[gnu::format(printf, 2, 3)]] virtual void info(const char* pattern, ...) const = 0;
    [[gnu::format(printf, 2, 3)]] virtual void warn(const char* pattern, ...) const = 0;
    [[gnu::format(printf, 2, 3)]] virtual void error(const char* pattern, ...) const = 0;
    [[gnu::format(printf, 2, 3)]] virtual void wtf(const char* pattern, ...) const = 0;
};

} // namespace qo::core
