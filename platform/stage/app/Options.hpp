#pragma once

#include "platform/stage/base/Log.hpp"
#include "platform/stage/render/Image.hpp"

#include <stdexcept>
#include <string>

namespace stage {

/// The message is one line for the player.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the command line asks for.
struct Options {
    std::optional<Extent> size;
    std::optional<std::string> dataFolder;
    LogLevel logLevel = LogLevel::Warn;
    bool help = false;

    /// Takes `--name value` and `--name=value`, without the program's name. Throws `UsageError`.
    static Options parse(std::span<const std::string> arguments);

    /// One line for each option.
    static std::string describe();
};

} // namespace stage
