#pragma once

#include <memory>
#include <utility>

namespace qo::core {

/// Lets a coroutine or a callback find out whether the object that it belongs to is still there:
///
///     const auto alive = lifetime_.watch();
///     co_await something;
///     if (alive) { ... }
class Lifetime {
public:
    /// True until the lifetime is ended or destroyed.
    class Watch {
    public:
        explicit operator bool() const noexcept { return !token_.expired(); }

    private:
        friend Lifetime;
        explicit Watch(const std::shared_ptr<void>& token) noexcept : token_(token) {}

        std::weak_ptr<void> token_;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch watch() const noexcept { return Watch(token_); }

    /// False if it had ended already.
    bool end() noexcept { return std::exchange(token_, nullptr) != nullptr; }

private:
    std::shared_ptr<void> token_ = std::make_shared<char>();
};

} // namespace qo::core
