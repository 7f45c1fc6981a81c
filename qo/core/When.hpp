#pragma once

#include "qo/core/Task.hpp"

#include <cstddef>
#include <functional>
#include <vector>

namespace qo::core {
namespace detail {

using TaskFunction = std::function<Task<>()>;

/// Starts every function, in order, and ends when `needed` of their tasks have succeeded or none is left.
Task<> whenEnough(std::size_t needed, std::vector<TaskFunction> functions);

} // namespace detail

/// Starts the `Task<>` of each function, in order, and ends with the first of them. One that throws is logged
/// and does not win.
///
/// The others run on to their ends. Each keeps its function alive, but outlives the caller: a function must
/// not capture the caller's locals by reference.
template <class... Functions>
Task<> whenAny(Functions... functions) {
    return detail::whenEnough(1, {detail::TaskFunction(std::move(functions))...});
}

/// Starts the `Task<>` of each function, in order, and ends with the last of them. An exception is logged.
template <class... Functions>
Task<> whenAll(Functions... functions) {
    return detail::whenEnough(sizeof...(functions), {detail::TaskFunction(std::move(functions))...});
}

} // namespace qo::core
