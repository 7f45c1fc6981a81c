/*
 * Gathers the settings for starting Adjust through chained setters, to be read by
 * `Bridge::initialize`.
 */
#pragma once

#include <cstdint>
#include <string>

namespace qo::adjust {

// The numbers are sent in the request, so they must not be renumbered.
enum class Environment : std::int32_t { Sandbox = 0, Production = 1 };

/// A code of the Java side's.
enum class LogLevel : std::int32_t {};

class Config {
public:
    Config& setToken(std::string token) {
        token_ = std::move(token);
        return *this;
    }

    Config& setEnvironment(Environment environment) {
        environment_ = environment;
        return *this;
    }

    Config& setLogLevel(LogLevel logLevel) {
        logLevel_ = logLevel;
        return *this;
    }

    Config& setEventBufferingEnabled(bool enabled) {
        eventBufferingEnabled_ = enabled;
        return *this;
    }

private:
    // There are no getters, so this is how the bridge reads the values.
    friend class Bridge;

    std::string token_;
    // Zero, which means `Sandbox` unless `setEnvironment` is called.
    Environment environment_{};
    LogLevel logLevel_{};
    bool eventBufferingEnabled_ = false;
};

} // namespace qo::adjust
