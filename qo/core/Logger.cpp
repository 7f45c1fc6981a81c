/*
 * Formats printf-style messages and passes them to a sink, by default the platform's log. The
 * methods for the single levels open their variable arguments through the macro and meet in vlog,
 * which decides whether anything is written. One process-wide logger serves code that has none at
 * hand, such as logDropped.
 */
#include "qo/core/Logger.hpp"

#include "platform/stage/base/Log.hpp"

// Only a macro can open the variable arguments of the function that it stands in.
#define QO_LOG_ARGUMENTS(level)                                                                              \
    std::va_list arguments;                                                                                  \
    va_start(arguments, pattern);                                                                            \
    vlog(level, pattern, arguments);                                                                         \
    va_end(arguments)

namespace qo::core {

void log(LogLevel level, const std::string& tag, const std::string& message) {
    // The platform numbers its levels differently, so the value is mapped before the cast: Error
    // is 4 here and goes out as 6.
    stage::log(static_cast<stage::LogLevel>(getLogLevelPriority(level)), tag, message);
}

void logDropped(const std::exception_ptr& exception, std::source_location where) noexcept {
    const auto report = [&](const char* what) {
        Logger::getSystemLogger().error("%s: dropped an exception: %s", where.function_name(), what);
    };
    try {
        // Rethrowing is how the object behind an exception_ptr is reached, so the pointer must not
        // be null.
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        report(error.what());
    } catch (...) {
        // Completes the pattern above, giving "dropped an exception: of an unknown type".
        report("of an unknown type");
    }
}

Logger::Logger(std::string tag, Sink sink) : tag_(std::move(tag)), sink_(std::move(sink)) {}

Logger Logger::nullLogger() {
    return Logger("", nullptr);
}

Logger& Logger::getSystemLogger() {
    // Destructors and the Java side's threads may log while the process exits.
    [[clang::no_destroy]] static Logger logger("qo_x");
    return logger;
}

void Logger::setSystemLogger(const Logger& logger) {
    // Assigns into the existing object, so references handed out earlier see the new tag, sink and
    // enabled flag.
    getSystemLogger() = logger;
}

void Logger::vlog(LogLevel level, const char* pattern, std::va_list arguments) const {
    // Tested before formatting, so a silent logger builds no string. The sink is tested too,
    // because calling an empty std::function throws.
    if (enabled_ && sink_) {
        sink_(level, tag_, stage::vformat(pattern, arguments));
    }
}

void Logger::log(LogLevel level, const char* pattern, ...) const {
    QO_LOG_ARGUMENTS(level);
}

void Logger::verbose(const char* pattern, ...) const {
    QO_LOG_ARGUMENTS(LogLevel::Verbose);
}

void Logger::debug(const char* pattern, ...) const {
    QO_LOG_ARGUMENTS(LogLevel::Debug);
}

void Logger::info(const char* pattern, ...) const {
    QO_LOG_ARGUMENTS(LogLevel::Info);
}

void Logger::warn(const char* pattern, ...) const {
    QO_LOG_ARGUMENTS(LogLevel::Warn);
}

void Logger::error(const char* pattern, ...) const {
    QO_LOG_ARGUMENTS(LogLevel::Error);
}

void Logger::wtf(const char* pattern, ...) const {
    QO_LOG_ARGUMENTS(LogLevel::Assert);
}

} // namespace qo::core
