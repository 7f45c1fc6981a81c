#pragma once

#include <source_location>
#include <string_view>

namespace dizazavaz {

/// Leaves the calling function's signature for the next crash report. Each one is a call into Java, so
/// nothing that runs every frame leaves one. Before the crash-report agent has started, it does nothing.
void breadcrumb(std::source_location where = std::source_location::current());

/// Leaves a text of the caller's own.
void breadcrumb(std::string_view text);

} // namespace dizazavaz
