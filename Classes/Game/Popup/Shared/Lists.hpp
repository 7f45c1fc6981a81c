#pragma once

#include "platform/stage/ui/ListView.hpp"

/// The scrolling lists of the popups.
namespace dizazavaz {

/// Where a list lies in a popup's body, in fractions of the body's height.
struct ListPlace {
    float height;
    float middle;
};

/// The place that leaves the top of the body to the counters of a reward.
inline constexpr ListPlace UnderCounters{.height = 0.66f, .middle = 0.496f};

/// A list that bounces, nearly as wide as the body. Its touches also reach what lies behind it.
stage::ListView* addList(stage::Node& body, ListPlace place);

/// Appends an empty item as wide as the list, and this many times as high.
stage::Widget* addItem(stage::ListView& list, float heightInLists);

/// Puts a node into an item, halfway up and at this fraction of its width. Null leaves the item empty.
void placeInItem(stage::Node& item, stage::Node* node, float across = 0.5f);

} // namespace dizazavaz
