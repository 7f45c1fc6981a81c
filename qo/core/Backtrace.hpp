#pragma once

#include <cstddef>
#include <string>

namespace qo::core {

/// Fills `buffer` with the return addresses of the call stack, innermost first, and returns their number.
std::size_t captureBacktrace(void** buffer, std::size_t capacity);

/// Up to `count` frames, a line each: index, address and the symbol that the dynamic linker knows, if any.
std::string dumpBacktrace(std::size_t count);

} // namespace qo::core
