#pragma once

#include <functional>
#include <utility>

namespace qo::core {

/// Calls a function once: at `invoke`, or else when it is destroyed or assigned to, unless it was dismissed.
class ScopeGuard {
public:
    ScopeGuard() = default;
    explicit ScopeGuard(std::function<void()> function) : function_(std::move(function)) {}
    ScopeGuard(ScopeGuard&& other) noexcept : function_(std::exchange(other.function_, nullptr)) {}

    ScopeGuard& operator=(ScopeGuard other) noexcept {
        function_.swap(other.function_);
        return *this;
    }

    ~ScopeGuard() { invoke(); }

    void invoke() {
        if (const auto function = std::exchange(function_, nullptr)) {
            function();
        }
    }

    void dismiss() { function_ = nullptr; }

private:
    std::function<void()> function_;
};

} // namespace qo::core
