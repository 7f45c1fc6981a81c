/*
 * Lists one row for each task slot and pays out a task when the button of its row is tapped. The
 * rows are built as the layout loads, and each button is wired to claim with its own row. A claim
 * goes to the manager first, then the row is told to fetch its next task, the counters rise and
 * the opener's callback runs.
 */
#include "Classes/Game/Popup/DailyTask/DailyTask.hpp"

#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Common/ReadLayout.hpp"
#include "Classes/Game/Popup/DailyTask/Task.hpp"
#include "Classes/Game/Popup/Shared/Flights.hpp"
#include "Classes/Game/Popup/Shared/Lists.hpp"

namespace dizazavaz {
namespace {

constexpr float RowHeight = 1.0f / DailyTaskManager::SlotCount;
constexpr float RowAcross = 0.44f;

} // namespace

DailyTask::DailyTask() {
    need("dialog");
    need<stage::Widget>("resume");
    bind("chip_title", counters_.chipTitle);
}

DailyTask* DailyTask::createPopup(Callback afterClaim, Callback closed) {
    breadcrumb();
    return readLayout<DailyTask>("DailyTask.ccbi", [&](DailyTask& popup) {
        popup.afterClaim_ = std::move(afterClaim);
        popup.setClosedCallback(std::move(closed));
    });
}

void DailyTask::onNodeLoaded() {
    drawComponents();
    configResumeBackground(child<stage::Widget>("resume"));
    counters_.update();
}

void DailyTask::drawComponents() {
    stage::ListView* list = addList(*child("dialog"), UnderCounters);
    list->setBounces(false);
    drawButtons(*list);
}

void DailyTask::drawButtons(stage::ListView& list) {
    for (int slot = 0; slot < DailyTaskManager::SlotCount; ++slot) {
        // A row whose layout cannot be read is left out, and the other slots still get theirs.
        if (Task* row = Task::create(slot)) {
            wire(row->getButton(), [this, row] { claim(*row); });
            placeInItem(*addItem(list, RowHeight), row, RowAcross);
        }
    }
}

void DailyTask::claim(Task& row) {
    // For a moment after a claim, the row still shows the old task.
    const TaskStruct task = row.task();
    // The test uses what the slot holds at the tap, so a second tap in that moment is dropped
    // unless the new task is complete as well.
    if (!task.isComplete()) {
        return;
    }
    breadcrumb();
    common::flyChips(*child("dialog"), *row.getButton());
    // The reward counted up below comes from the copy taken above, because the slot may hold
    // another task after this call.
    DailyTaskManager::getInstance()->onCompleteTask(row.slot());
    row.scheduleNewTask();
    counters_.countUp(static_cast<ChipType>(task.reward));
    run(afterClaim_);
}

} // namespace dizazavaz
