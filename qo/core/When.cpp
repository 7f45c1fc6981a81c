#include "qo/core/When.hpp"

#include "qo/core/LambdaAwaiter.hpp"
#include "qo/core/NoAwait.hpp"

namespace qo::core::detail {
namespace {

struct Tally {
    std::size_t needed;
    std::size_t running;
    std::size_t succeeded;
    LambdaAwaiter<>::Resolver resolve;
};

Task<> runChild(TaskFunction function, std::shared_ptr<Tally> tally) {
    try {
        co_await function();
        ++tally->succeeded;
    } catch (...) {
        logDropped(std::current_exception());
    }
    if (--tally->running == 0 || tally->succeeded == tally->needed) {
        tally->resolve();
    }
}

} // namespace

Task<> whenEnough(std::size_t needed, std::vector<TaskFunction> functions) {
    if (functions.empty()) {
        co_return;
    }
    // The first child may end this coroutine before the second has started, so the list leaves its frame.
    co_await LambdaAwaiter<>([needed, children = std::move(functions)](auto resolve) mutable {
        const auto tally = std::make_shared<Tally>(Tally{needed, children.size(), 0, std::move(resolve)});
        for (auto& child : children) {
            noAwait(runChild(std::move(child), tally));
        }
    });
}

} // namespace qo::core::detail
