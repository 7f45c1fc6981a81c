/*
 * Builds scrolling lists and their items from fractions: a list is measured against its body, and
 * an item against its list.
 */
#include "Classes/Game/Popup/Shared/Lists.hpp"

namespace dizazavaz {
namespace {

constexpr float ListWidth = 0.96f;
constexpr int ListZOrder = 100;

} // namespace

stage::ListView* addList(stage::Node& body, ListPlace place) {
    const auto [width, height] = body.contentSize();
    auto* list = stage::make<stage::ListView>();
    list->setContentSize({ListWidth * width, place.height * height});
    list->setAnchor({0.5f, 0.5f});
    // The centred anchor makes `middle` the list's centre. In a body 400 high, UnderCounters gives
    // a list 264 high around y = 198.4.
    list->setPosition({width / 2, place.middle * height});
    list->setSwallowsTouches(false);
    list->setBounces(true);
    body.addChild(list, ListZOrder);
    return list;
}

stage::Widget* addItem(stage::ListView& list, float heightInLists) {
    const auto [width, height] = list.contentSize();
    auto* item = stage::make<stage::Widget>();
    // The list's present size is used, so size the list first.
    item->setContentSize({width, heightInLists * height});
    list.addItem(item);
    return item;
}

void placeInItem(stage::Node& item, stage::Node* node, float across) {
    if (node == nullptr) {
        return;
    }
    const auto [width, height] = item.contentSize();
    node->setPosition({across * width, height / 2});
    item.addChild(node);
}

} // namespace dizazavaz
