#pragma once

#include "platform/stage/action/Action.hpp"
#include "platform/stage/action/Easing.hpp"
#include "platform/stage/base/Geometry.hpp"

#include <cstdint>
#include <functional>
#include <vector>

/// The vocabulary of actions: `node->runAction(act::sequence({act::delay(1), act::fadeOut(0.2f)}))`.
namespace stage::act {

/// Moves and jumps on one node add up. So do two `moveTo`: stop the first, or the node ends at neither goal.
ActionPtr moveBy(float seconds, Vec2 offset, Easing easing = {});
ActionPtr moveTo(float seconds, Vec2 position, Easing easing = {});

/// One hop on the spot.
ActionPtr jump(float seconds, float height, Easing easing = {});

ActionPtr scaleTo(float seconds, Vec2 scale, Easing easing = {});
ActionPtr scaleTo(float seconds, float scale, Easing easing = {});
ActionPtr rotateBy(float seconds, float degrees);

ActionPtr fadeTo(float seconds, std::uint8_t opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);

ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> function);
ActionPtr setVisible(bool visible);
ActionPtr removeSelf();

ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr together(std::vector<ActionPtr> branches);
ActionPtr forever(ActionPtr action);

/// A delay and then the action, or the call.
ActionPtr after(float seconds, ActionPtr action);
ActionPtr after(float seconds, std::function<void()> function);

/// Applies the action to `target`, on the time of the node that runs it. It keeps the target alive.
ActionPtr on(Node* target, ActionPtr action);

} // namespace stage::act
