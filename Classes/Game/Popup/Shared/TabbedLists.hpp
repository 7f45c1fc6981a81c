#pragma once

#include "Classes/Game/Popup/Shared/Lists.hpp"

#include <array>

namespace dizazavaz {

/// Three lists in one place, of which a row of tabs shows one at a time.
class TabbedLists {
public:
    static constexpr int TabCount = 3;

    /// For the popup to bind to its layout's members "btn_0" to "btn_2".
    std::array<stage::Widget*, TabCount> buttons{};

    void drawListView(stage::Node& body, ListPlace place);

    stage::ListView& list(int tab) const { return *lists_.at(static_cast<std::size_t>(tab)); }

    /// Three rows are in view at once.
    void addRow(int tab, stage::Node* row) const;

    void select(int tab) const;

    /// Shows `chevron` while the shown list goes on below what is in view. Null changes nothing.
    void showMoreBelow(stage::Node* chevron) const;

private:
    std::array<stage::ListView*, TabCount> lists_{};
};

} // namespace dizazavaz
