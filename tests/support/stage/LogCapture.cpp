/*
 * Puts itself in place of the log's sink and stores the lines that pass the level filter until a
 * test takes them. Both ways of taking go through `takeIf`, and one mutex guards the list, so
 * other threads may log meanwhile.
 */
#include "tests/support/stage/LogCapture.hpp"

namespace support {

LogCapture::LogCapture(stage::LogLevel keepFrom) {
    stage::setLogSink(
        [this, keepFrom](stage::LogLevel level, std::string_view tag, std::string_view message) {
            if (level >= keepFrom) {
                const std::scoped_lock lock(mutex_);
                lines_.push_back({level, std::string(tag), std::string(message)});
            }
        });
}

LogCapture::~LogCapture() {
    // The sink holds `this`, so it must be replaced before the list and the mutex go.
    stage::setLogSink({});
}

LogCapture::Lines LogCapture::take(stage::LogLevel level) {
    return takeIf([&](const Line& line) { return line.level == level; });
}

LogCapture::Lines LogCapture::take(std::string_view tag) {
    return takeIf([&](const Line& line) { return line.tag == tag; });
}

LogCapture::Lines LogCapture::takeIf(const std::function<bool(const Line&)>& matches) {
    const std::scoped_lock lock(mutex_);
    Lines taken;
    for (const Line& line : lines_) {
        if (matches(line)) {
            taken.push_back(line.tag + ": " + line.message);
        }
    }
    // Runs `matches` a second time under the same lock, so no new line can be erased without
    // having been returned.
    std::erase_if(lines_, matches);
    return taken;
}

} // namespace support
