#pragma once

#include "Classes/Game/Popup/Shared/Panel.hpp"
#include "Classes/Game/Popup/Shared/RewardCounters.hpp"

namespace stage {
class ListView;
}

namespace dizazavaz {

class Task;

/// The user's five tasks, and the claiming of those that are complete.
class DailyTask : public Creatable<DailyTask, Panel> {
public:
    DailyTask();

    static DailyTask* createPopup(Callback afterClaim, Callback closed);

    void onNodeLoaded() override;

private:
    void drawComponents();
    void drawButtons(stage::ListView& list);
    void claim(Task& row);

    Callback afterClaim_;
    RewardCounters counters_{*this};
};

} // namespace dizazavaz
