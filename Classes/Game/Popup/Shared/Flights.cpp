/*
 * Sends copies of a chip or key picture from the node where a reward was claimed to fixed counter
 * positions in a popup's body. Both flights turn the source's world position into the body's
 * coordinates, add one sprite per item and leave the motion to supportFlyItem, which sets three
 * timed actions going side by side. Chips start spread over three stacks, while keys all start
 * from one point.
 */
#include "Classes/Game/Popup/Shared/Flights.hpp"

#include "platform/stage/action/Actions.hpp"
#include "platform/stage/render/Sprite.hpp"

#include <array>

namespace dizazavaz::common {
namespace {

namespace act = stage::act;
using stage::Vec2;

// The layout files put the counters' icons here.
constexpr Vec2 ChipCounter{66, 230};
constexpr Vec2 KeyCounter{320, 230};

constexpr float ItemScale = 0.8f;
constexpr int ItemZOrder = 100;

constexpr float FadeInSeconds = 0.1f;
constexpr float FlightSeconds = 1;
constexpr float FlightPeriod = 1.7f;
constexpr float FadeOutAfter = 0.85f;
constexpr float FadeOutSeconds = 0.2f;

constexpr float ChipInterval = 0.01f;
constexpr float KeyInterval = 0.025f;
constexpr float ChipThickness = 2;

struct Stack {
    int index;
    int chips;
    float flyDelay;
};

/// The tall one in the middle comes last, to stand in front.
constexpr std::array Stacks{Stack{1, 5, 0.125f}, Stack{2, 5, 0.175f}, Stack{0, 10, 0.15f}};
constexpr std::array StackFeet{Vec2{0, 0}, Vec2{-15, 0}, Vec2{15, 0}};
constexpr Vec2 StrayFoot{-100, -100};

stage::Node& addItem(stage::Node& body, std::string_view frame) {
    auto* item = stage::Sprite::ofFrame(frame);
    item->setScale(ItemScale);
    body.addChild(item, ItemZOrder);
    return *item;
}

} // namespace

// The middle stack is 0, the left 1 and the right 2, and each chip stands 2 units above the one
// below: stack 2 at height 3 gives (15, 6). A negative index turns into a huge unsigned one, so it
// lands on the stray foot too.
Vec2 getGiftChipPositionByIndex(int stack, int height) {
    const auto index = static_cast<std::size_t>(stack);
    const Vec2 foot = index < StackFeet.size() ? StackFeet[index] : StrayFoot;
    return foot + Vec2{0, ChipThickness * static_cast<float>(height)};
}

// The three actions overlap, all timed from this call. With a flyDelay of 0.15 the move runs from
// 0.25 to 1.25 s and the fade-out from 1.0 to 1.2 s, so the item has vanished just before it
// stops. Keep showDelay no greater than flyDelay, or the node sets off before it is fully visible.
void supportFlyItem(stage::Node& node, Vec2 start, Vec2 offset, float showDelay, float flyDelay) {
    node.setPosition(start);
    node.setOpacity(0);
    node.runAction(act::after(showDelay, act::fadeIn(FadeInSeconds)));
    node.runAction(act::after(flyDelay + FadeInSeconds,
                              act::moveBy(FlightSeconds, offset, stage::ease::elasticInOut(FlightPeriod))));
    node.runAction(act::after(flyDelay + FadeOutAfter, act::fadeOut(FadeOutSeconds)));
}

void flyChips(stage::Node& body, const stage::Node& source) {
    const Vec2 from = body.fromWorld(source.worldPosition());
    for (const Stack& stack : Stacks) {
        for (int height = 0; height < stack.chips; ++height) {
            // Every chip moves by the same offset, so the stacks keep their shape and arrive
            // grouped around the counter.
            supportFlyItem(addItem(body, "chip_0.png"),
                           from + getGiftChipPositionByIndex(stack.index, height), ChipCounter - from,
                           static_cast<float>(height) * ChipInterval, stack.flyDelay);
        }
    }
}

void flyKeys(stage::Node& body, const stage::Node& source, int count) {
    const Vec2 from = body.fromWorld(source.worldPosition());
    for (int key = 0; key < count; ++key) {
        // The shared flyDelay grows with the count, so even the last key is fully visible before
        // all leave together. With 4 keys, the last starts to appear at 0.075 s and they set off
        // at 0.2 s.
        supportFlyItem(addItem(body, "keys_1.png"), from, KeyCounter - from,
                       static_cast<float>(key) * KeyInterval, static_cast<float>(count) * KeyInterval);
    }
}

} // namespace dizazavaz::common
