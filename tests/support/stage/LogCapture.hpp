#pragma once

#include "platform/stage/base/Log.hpp"

#include <mutex>
#include <string>
#include <vector>

namespace support {

/// Collects the log while it lives. A line from `keepFrom` up is kept as "tag: message".
class LogCapture {
public:
    using Lines = std::vector<std::string>;

    explicit LogCapture(stage::LogLevel keepFrom = stage::LogLevel::Verbose);
    ~LogCapture();

    /// Removes and returns the lines of exactly this level.
    Lines take(stage::LogLevel level);

    /// Removes and returns the lines with this tag, such as `stage::AssertionTag`.
    Lines take(std::string_view tag);

private:
    struct Line {
        stage::LogLevel level;
        std::string tag;
        std::string message;
    };

    Lines takeIf(const std::function<bool(const Line&)>& matches);

    std::mutex mutex_;
    std::vector<Line> lines_;
};

} // namespace support
