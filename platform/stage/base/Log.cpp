/*
 * Turns log calls into single lines for standard error or for a replacement sink, and builds the
 * assertion and asset reports on that same path. The sink and the set of reports already made have
 * a mutex each, the threshold is atomic, and the once-only mode is a counter per thread. A report
 * made in that mode is first looked up in the set, which the threads share, so a problem reported
 * on one thread is not repeated by another.
 */
#include "platform/stage/base/Log.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>

namespace stage {
namespace {

std::atomic<LogLevel> threshold = LogLevel::Warn;

struct Redirection {
    std::mutex mutex;
    LogSink sink;
};

/// Never destroyed, since the Java side's threads may log while the process exits.
Redirection& redirection() {
    static auto* const instance = new Redirection;
    return *instance;
}

struct ReportedAssets {
    std::mutex mutex;
    std::set<std::string> reports; ///< Each a name and its problem.
};

ReportedAssets& reportedAssets() {
    static auto* const instance = new ReportedAssets;
    return *instance;
}

// A count and not a flag, so that the end of an inner guard leaves an outer one in force.
thread_local int reportingOnce = 0;

bool firstReportOf(std::string_view name, std::string_view problem) {
    auto& [mutex, reports] = reportedAssets();
    const std::scoped_lock lock(mutex);
    // The zero byte keeps the two parts apart: "a" with "bc" and "ab" with "c" stay different
    // entries. A duplicate inserts nothing and gives false.
    return reports.emplace(std::string(name).append(1, '\0').append(problem)).second;
}

char initialOf(LogLevel level) {
    // `Verbose` is 2, so `Warn`, which is 5, gives index 3, the W. The letters must follow the
    // order of the enumeration.
    return "VDIWEA"[static_cast<int>(level) - static_cast<int>(LogLevel::Verbose)];
}

} // namespace

void log(LogLevel level, std::string_view tag, std::string_view message) {
    auto& [mutex, sink] = redirection();
    const std::scoped_lock lock(mutex);
    if (sink) {
        // The sink runs under the lock, so its calls never overlap, and it must not log or replace
        // the sink itself.
        sink(level, tag, message);
    } else if (level >= threshold) {
        // The braces make a string of two characters; parentheses would take the first as a count.
        std::string line{initialOf(level), '/'};
        line.append(tag).append(": ").append(message).append("\n");
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

void setLogLevel(LogLevel level) {
    threshold = level;
}

LogLevel logLevel() {
    return threshold;
}

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(redirection().mutex);
    redirection().sink = std::move(sink);
}

bool check(bool holds, std::source_location where) {
    if (!holds) {
        log(LogLevel::Error, AssertionTag,
            format("%s function:%s line:%d", where.file_name(), where.function_name(),
                   static_cast<int>(where.line())));
    }
    return holds;
}

void reportAsset(std::string_view name, std::string_view problem) {
    // Outside the once-only mode the set is not touched, so a plain report does not silence a
    // later one.
    if (reportingOnce > 0 && !firstReportOf(name, problem)) {
        return;
    }
    log(LogLevel::Error, AssetTag, std::string(name).append(": ").append(problem));
}

void reportAssetOnce(std::string_view name, std::string_view problem) {
    const ReportingAssetsOnce once;
    reportAsset(name, problem);
}

ReportingAssetsOnce::ReportingAssetsOnce() {
    ++reportingOnce;
}

ReportingAssetsOnce::~ReportingAssetsOnce() {
    --reportingOnce;
}

void forgetReportedAssets() {
    auto& [mutex, reports] = reportedAssets();
    const std::scoped_lock lock(mutex);
    reports.clear();
}

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = vformat(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string vformat(const char* pattern, std::va_list arguments) {
    std::va_list measured;
    va_copy(measured, arguments);
    // Measuring uses up an argument list, hence the copy: the original is still needed for the
    // writing below.
    const int length = std::vsnprintf(nullptr, 0, pattern, measured);
    va_end(measured);

    // A failed measurement is negative and counts as an empty text.
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

} // namespace stage
