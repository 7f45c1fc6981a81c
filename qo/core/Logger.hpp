#pragma once

#include "qo/core/ILogger.hpp"
#include "qo/core/LogLevel.hpp"

#include <cstdarg>
#include <exception>
#include <functional>
#include <source_location>
#include <string>

namespace qo::core {

/// Writes `message`, as it stands, to the system log.
void log(LogLevel level, const std::string& tag, const std::string& message);

/// Writes an error line, through the system logger, about an exception that has nowhere to go.
void logDropped(const std::exception_ptr& exception,
                std::source_location where = std::source_location::current()) noexcept;

/// Formats messages and hands them, with a level and its tag, to a sink.
class Logger final : public ILogger {
public:
    using Sink = std::function<void(LogLevel level, const std::string& tag, const std::string& message)>;

    explicit Logger(std::string tag, Sink sink = &core::log);

    /// A logger that writes nothing.
    static Logger nullLogger();

    static Logger& getSystemLogger();

    /// Not while another thread may be logging.
    static void setSystemLogger(const Logger& logger);

    void setEnabled(bool enabled) { enabled_ = enabled; }

    [[gnu::format(printf, 3, 4)]] void log(LogLevel level, const char* pattern, ...) const;
    [[gnu::format(printf, 3, 0)]] void vlog(LogLevel level, const char* pattern,
                                            std::va_list arguments) const;

    [[gnu::format(printf, 2, 3)]] void verbose(const char* pattern, ...) const override;
    [[gnu::format(printf, 2, 3)]] void debug(const char* pattern, ...) const override;
    [[gnu::format(printf, 2, 3)]] void info(const char* pattern, ...) const override;
    [[gnu::format(printf, 2, 3)]] void warn(const char* pattern, ...) const override;
    [[gnu::format(printf, 2, 3)]] void error(const char* pattern, ...) const override;
    [[gnu::format(printf, 2, 3)]] void wtf(const char* pattern, ...) const override;

private:
    bool enabled_ = true;
    std::string tag_;
    Sink sink_;
};

} // namespace qo::core
