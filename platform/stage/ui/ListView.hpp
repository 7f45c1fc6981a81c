#pragma once

#include "platform/stage/ui/Layout.hpp"
#include "platform/stage/ui/ScrollMotion.hpp"

namespace stage {

/// A column of items that is dragged up and down. It clips and is touchable from the start. A touch that
/// drags it, or that stops it in full flight, clicks nothing inside it.
class ListView : public Layout {
public:
    ListView();

    /// Appends `item` at the left edge, under the last one. Its size and anchor must be set by then.
    /// The items are the list's children.
    void addItem(Node* item);

    /// Off at first.
    void setBounces(bool bounces) { motion_.setBounces(bounces); }

    /// Puts the middle of an item at this fraction of the list's height, from the bottom, or as near to it as
    /// the ends allow.
    void jumpToItem(std::size_t index, float heightInView);

    /// How far the top of the first item is above the top of the list.
    float offset() const { return motion_.offset(); }

    /// Whether items lie below the bottom of the list, more than a point of them.
    bool hasMoreBelow() const { return motion_.offset() < motion_.range() - 1; }

    void onEnter() override;

protected:
    void onTouchWithin(Widget& pressed, TouchPhase phase, const Touch& touch) override;
    void onResized() override;

private:
    void beginTouch(Vec2 location);
    void followTouch(Vec2 location);
    void placeColumn();

    Node* column_; ///< Its origin is the top left corner of the first item.
    float columnHeight_ = 0;
    ScrollMotion motion_;
    std::optional<float>
        fingerHeight_; ///< Where the column last followed the finger. Nothing between touches.
    bool dragging_ = false;
};

} // namespace stage
