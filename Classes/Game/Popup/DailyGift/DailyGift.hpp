#pragma once

#include "Classes/Game/Popup/Shared/Panel.hpp"
#include "Classes/Game/Popup/Shared/RewardCounters.hpp"

namespace stage {
class ListView;
class Sprite;
} // namespace stage

namespace dizazavaz {

class GiftCell;

/// The ladder of gifts, in which the one that is due can be opened.
class DailyGift : public Creatable<DailyGift, Panel> {
public:
    DailyGift();

    static DailyGift* createPopup(Callback afterClaim, Callback closed);

    void onNodeLoaded() override;

private:
    void drawComponents();
    void drawButtons(stage::ListView& list);
    GiftCell* makeCell(int index);
    void buttonListener(GiftCell& cell);

    Callback afterClaim_;
    stage::Sprite* dialog_ = nullptr;
    RewardCounters counters_{*this};
};

} // namespace dizazavaz
