/*
 * Walks the calling thread's stack with the unwinder and renders it as text. The unwinder hands
 * storeFrame one frame at a time, and the callback shrinks a span of free slots that
 * captureBacktrace owns.
 */
#include "qo/core/Backtrace.hpp"

#include "qo/core/Text.hpp"

#include <dlfcn.h>
#include <unwind.h>

#include <cstdint>
#include <span>

namespace qo::core {
namespace {

_Unwind_Reason_Code storeFrame(_Unwind_Context* context, void* argument) {
    auto& unfilled = *static_cast<std::span<void*>*>(argument);
    if (unfilled.empty()) {
        // Any code other than _URC_NO_REASON stops the walk, so a full buffer ends it early.
        return _URC_END_OF_STACK;
    }
    // On ARM the lowest bit names the instruction set and is no part of the address.
    if (const std::uintptr_t address = _Unwind_GetIP(context) & ~std::uintptr_t{1}) {
        unfilled.front() = reinterpret_cast<void*>(address); // NOLINT(performance-no-int-to-ptr)
        unfilled = unfilled.subspan(1);
    }
    return _URC_NO_REASON;
}

const char* symbolAt(const void* address) {
    Dl_info info;
    return dladdr(address, &info) != 0 && info.dli_sname != nullptr ? info.dli_sname : "";
}

} // namespace

std::size_t captureBacktrace(void** buffer, std::size_t capacity) {
    std::span unfilled(buffer, capacity);
    _Unwind_Backtrace(storeFrame, &unfilled);
    // With a capacity of 16 and 5 slots left over, 11 frames were stored.
    return capacity - unfilled.size();
}

std::string dumpBacktrace(std::size_t count) {
    std::vector<void*> frames(count);
    // Cuts off the unused slots, which would otherwise print as null frames.
    frames.resize(captureBacktrace(frames.data(), count));

    std::string text;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        text += format("  #%2zu: %p  %s\n", index, frames[index], symbolAt(frames[index]));
    }
    return text;
}

} // namespace qo::core
