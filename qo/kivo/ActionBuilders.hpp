/*
 * Two builders over the stage's composite actions, one for parts that run in turn and one for
 * parts that run together. Each step appends and returns the same object, so calls can be chained
 * from `create`.
 */
#pragma once

#include "platform/stage/action/Actions.hpp"
#include "platform/stage/action/Composite.hpp"

/// Composite actions that are put together step by step. An empty one ends at once.
namespace qo {

class Sequence : public stage::Sequence, public std::enable_shared_from_this<Sequence> {
public:
    using Ptr = std::shared_ptr<Sequence>;

    // `shared_from_this` throws on an object that no shared pointer owns, so a chain has to begin
    // here.
    static Ptr create() { return std::make_shared<Sequence>(); }

    Ptr then(stage::ActionPtr action) {
        append(std::move(action));
        return shared_from_this();
    }

    Ptr then(std::function<void()> function) { return then(stage::act::call(std::move(function))); }
    Ptr delay(float seconds) { return then(stage::act::delay(seconds)); }
};

class Spawn : public stage::Parallel, public std::enable_shared_from_this<Spawn> {
public:
    using Ptr = std::shared_ptr<Spawn>;

    static Ptr create() { return std::make_shared<Spawn>(); }

    Ptr with(stage::ActionPtr action) {
        append(std::move(action));
        return shared_from_this();
    }

    Ptr with(std::function<void()> function) { return with(stage::act::call(std::move(function))); }
    // Runs beside the other parts and postpones none of them.
    Ptr delay(float seconds) { return with(stage::act::delay(seconds)); }
};

} // namespace qo
