/*
 * Stacks items downwards in a column and moves that column by the offset that the scroll motion
 * works out. Touches inside the list feed the motion, a timer advances it every frame, and each
 * change ends in `placeColumn`. Once a touch counts as a drag, the pressed widget has to give up
 * its press.
 */
#include "platform/stage/ui/ListView.hpp"

#include "platform/stage/base/Log.hpp"

namespace stage {
namespace {

/// How far a finger may slip, in points, and still be pressing.
constexpr float DragThreshold = 5;

} // namespace

ListView::ListView() : column_(make<Node>()) {
    column_->setCascadesColor(true);
    column_->setCascadesOpacity(true);
    addProtectedChild(column_);
    keepChildrenIn(column_);
    setClipping(true);
    setTouchable(true);
}

void ListView::addItem(Node* item) {
    if (check(item != nullptr)) {
        columnHeight_ += item->contentSize().height;
        // The item's bottom lands at minus the new column height: after an item 30 high, one of 50
        // reaches from -30 to -80. Heights are read only here, so an item that grows later moves
        // no other.
        item->setPosition(item->contentSize().at(item->anchor()) - Vec2{0, columnHeight_});
        addChild(item);
        onResized();
    }
}

void ListView::jumpToItem(std::size_t index, float heightInView) {
    if (check(index < children().size())) {
        const float depth = -children()[index]->boundingBox().center().y;
        // In a list 200 high, an item whose middle is 300 down and belongs at 0.5 needs the offset
        // 300 - 200 * 0.5 = 200.
        motion_.jumpTo(depth - contentSize().height * (1 - heightInView));
        placeColumn();
    }
}

void ListView::onEnter() {
    Layout::onEnter();
    schedule("scroll", Timing::everyFrame(), [this](float seconds) {
        motion_.advance(seconds);
        placeColumn();
    });
}

void ListView::onTouchWithin(Widget& pressed, TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began && isTouchable() && !fingerHeight_) {
        beginTouch(touch.location);
    } else if (phase != TouchPhase::Cancelled && fingerHeight_) {
        followTouch(touch.location);
    }
    // Comes before the reset below, so that the release which ends a drag is no click either.
    if (dragging_) {
        pressed.abandonPress();
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        fingerHeight_.reset();
        dragging_ = false;
        motion_.letGo();
    }
}

void ListView::onResized() {
    motion_.setRange(columnHeight_ - contentSize().height);
    placeColumn();
}

void ListView::beginTouch(Vec2 location) {
    fingerHeight_ = fromWorld(location).y;
    // Must be read before `grab`, which stops the motion and would make this false.
    dragging_ = motion_.isRushing();
    motion_.grab();
}

void ListView::followTouch(Vec2 location) {
    const float distance = fromWorld(location).y - *fingerHeight_;
    // Until the threshold is passed the starting height stays, so small slips add up: 3 points and
    // then 3 more count as 6, and the list then moves by all 6.
    dragging_ = dragging_ || std::abs(distance) > DragThreshold;
    // A list that was scaled to nothing under the finger gives no distance.
    if (dragging_ && std::isfinite(distance)) {
        *fingerHeight_ += distance;
        motion_.drag(distance);
        placeColumn();
    }
}

void ListView::placeColumn() {
    column_->setPosition({0, contentSize().height + motion_.offset()});
}

} // namespace stage
