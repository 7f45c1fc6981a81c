/*
 * Keeps three lists stacked in one place and shows the one whose tab is selected. drawListView has
 * to come first, as the other methods use the lists it creates.
 */
#include "Classes/Game/Popup/Shared/TabbedLists.hpp"

#include <algorithm>
#include <utility>

namespace dizazavaz {
namespace {

constexpr float RowsInView = 3;

} // namespace

void TabbedLists::drawListView(stage::Node& body, ListPlace place) {
    for (auto& list : lists_) {
        list = addList(body, place);
    }
}

void TabbedLists::addRow(int tab, stage::Node* row) const {
    placeInItem(*addItem(list(tab), 1 / RowsInView), row);
}

void TabbedLists::select(int tab) const {
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        // A tab number outside the range matches no list, so all are hidden and all buttons
        // dimmed.
        const bool selected = std::cmp_equal(i, tab);
        lists_[i]->setVisible(selected);
        buttons[i]->setBright(selected);
    }
}

void TabbedLists::showMoreBelow(stage::Node* chevron) const {
    if (chevron == nullptr) {
        return;
    }
    // The list pointers are copied here, so the lists must already be drawn. The timer belongs to
    // the chevron and does not use this object.
    const auto update = [chevron, lists = lists_] {
        chevron->setVisible(std::ranges::any_of(
            lists, [](const stage::ListView* list) { return list->isVisible() && list->hasMoreBelow(); }));
    };
    update();
    chevron->schedule("more", stage::Timing::everyFrame(), [update](float) { update(); });
}

} // namespace dizazavaz
