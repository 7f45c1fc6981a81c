#pragma once

#include <cstdarg>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace stage {

/// The values are the priorities of a phone's system log.
enum class LogLevel { Verbose = 2, Debug, Info, Warn, Error, Assert };

using LogSink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;

inline constexpr std::string_view StageTag = "stage";
inline constexpr std::string_view AssertionTag = "assert";
inline constexpr std::string_view AssetTag = "asset";

/// Writes one line. Any thread may log.
void log(LogLevel level, std::string_view tag, std::string_view message);

/// Lines below this level are not printed. The default is `Warn`.
void setLogLevel(LogLevel level);
LogLevel logLevel();

/// Sends every line, whatever its level, to `sink` in place of standard error. An empty sink undoes that.
void setLogSink(LogSink sink);

/// Writes an assertion report when `holds` is false, and returns `holds`: execution always goes on.
bool check(bool holds, std::source_location where = std::source_location::current());

/// Reports an asset that is missing or malformed. The caller then shows or plays nothing.
void reportAsset(std::string_view name, std::string_view problem);

/// As `reportAsset`, for a file that is read or used again and again: each problem of a file is reported
/// once, until `forgetReportedAssets`. So a damaged file is one line, however often a screen or a sound asks
/// for it.
void reportAssetOnce(std::string_view name, std::string_view problem);

/// While one lives, `reportAsset` on its thread is `reportAssetOnce`, for whatever reads a file on the way.
class ReportingAssetsOnce {
public:
    ReportingAssetsOnce();
    ReportingAssetsOnce(const ReportingAssetsOnce&) = delete;
    ReportingAssetsOnce& operator=(const ReportingAssetsOnce&) = delete;
    ~ReportingAssetsOnce();
};

/// As a new engine starts, whose files may have been mended.
void forgetReportedAssets();

/// `printf` into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string vformat(const char* pattern, std::va_list arguments);

} // namespace stage
