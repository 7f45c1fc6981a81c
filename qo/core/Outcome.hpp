#pragma once

#include <exception>
#include <type_traits>
#include <utility>
#include <variant>

namespace qo::core::detail {

/// How an operation has ended: not yet, with a value, or with an exception.
template <class T>
class Outcome {
public:
    bool isKnown() const noexcept { return state_.index() != Unknown; }

    template <class... Value>
    void succeed(Value&&... value) {
        state_.template emplace<Succeeded>(std::forward<Value>(value)...);
    }

    void fail(std::exception_ptr exception) { state_.template emplace<Failed>(std::move(exception)); }

    /// Gives the value or throws the exception.
    T take() && {
        if (const auto* const exception = std::get_if<Failed>(&state_)) {
            std::rethrow_exception(*exception);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::get<Succeeded>(std::move(state_));
        }
    }

private:
    enum Index { Unknown, Succeeded, Failed };

    std::variant<std::monostate, std::conditional_t<std::is_void_v<T>, std::monostate, T>, std::exception_ptr>
        state_;
};

} // namespace qo::core::detail
