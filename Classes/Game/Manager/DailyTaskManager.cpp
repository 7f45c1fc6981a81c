/*
 * Keeps the task slots, each pairing a row number of the task table with a copy of that row and
 * its progress. Start-up empties the slots, reads back what the store holds and draws a task for a
 * slot left without a row. Operations are then counted in memory, and a claim pays, redraws its
 * slot and stores all slots. Only row and progress are stored; target and reward come from the
 * table on load, so editing a row changes a stored task too.
 */
#include "Classes/Game/Manager/DailyTaskManager.hpp"

#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Manager/PlayerManager.hpp"
#include "platform/stage/storage/SettingsStore.hpp"
#include "rules/core/Random.hpp"

#include <algorithm>

namespace dizazavaz {
namespace {

using stage::SettingsStore;
using enum TaskOperation;

struct Row {
    TaskOperation operation;
    int target;
    int reward;
};

// Stored progress names a task by its row: add rows only at the end.
// clang-format off
constexpr auto Rows = std::to_array<Row>({
    {Play, 3, 500}, {Play, 6, 1000}, {Play, 10, 2000}, {Play, 20, 5000},
    {Win, 3, 500}, {Win, 6, 1000}, {Win, 10, 2000}, {Win, 20, 5000},
    {Fold, 1, 500},
    {Call, 5, 500}, {Call, 10, 1000}, {Call, 15, 1500}, {Call, 20, 2500}, {Call, 25, 3500}, {Call, 50, 10000},
    {RaiseWhole, 5, 2000}, {RaiseWhole, 10, 5000}, {RaiseWhole, 15, 7500},
    {RaiseWhole, 25, 15000}, {RaiseWhole, 40, 20000}, {RaiseWhole, 100, 50000},
    {RaiseQuarter, 3, 500}, {RaiseQuarter, 10, 1500}, {RaiseQuarter, 15, 2500}, {RaiseQuarter, 25, 5000},
    {RaiseHalf, 5, 750}, {RaiseHalf, 10, 2000}, {RaiseHalf, 15, 3500},
    {RaiseHalf, 20, 5000}, {RaiseHalf, 30, 10000},
    {RaiseDouble, 3, 1000}, {RaiseDouble, 5, 2000}, {RaiseDouble, 10, 5000},
    {RaiseDouble, 20, 12000}, {RaiseDouble, 50, 25000},
    {RaiseStake, 5, 1000}, {RaiseStake, 10, 2000}, {RaiseStake, 15, 5000}, {RaiseStake, 25, 15000},
    {Check, 3, 500}, {Check, 6, 1000}, {Check, 10, 2000}, {Check, 20, 5000},
});
// clang-format on

constexpr int LastRow = static_cast<int>(Rows.size()) - 1;

// The row must be within 0 and LastRow: the index is not checked, and NoRow would turn into a huge
// one.
TaskStruct taskOfRow(int row) {
    const auto& [operation, target, reward] = Rows[static_cast<std::size_t>(row)];
    return {.operation = operation, .target = target, .reward = reward};
}

std::string rowKey(std::size_t slot) {
    return "KEY_TASK_INDEX_" + std::to_string(slot);
}

std::string progressKey(std::size_t slot) {
    return "KEY_TASK_COMPLETE_AMOUNT_" + std::to_string(slot);
}

} // namespace

void DailyTaskManager::initialize() {
    // loadData leaves a slot's task alone when it finds no row for it, so without this a repeated
    // call would keep old tasks, whose operations would then count as taken.
    resetAll();
    loadData();
    checkAndRandomTask();
}

TaskStruct DailyTaskManager::getTaskByIndex(int slot) const {
    return slots_.at(static_cast<std::size_t>(slot)).task;
}

// An empty slot has progress 0 and target 0 and so counts as complete; the answer means something
// only once initialize has filled the slots.
bool DailyTaskManager::hasComletedTask() const {
    return std::ranges::any_of(slots_, &TaskStruct::isComplete, &Slot::task);
}

void DailyTaskManager::doOperation(TaskOperation operation) {
    if (GameManager::getInstance()->getGameMode() == PokerGameMode::Tutorial) {
        return;
    }
    for (auto& [row, task] : slots_) {
        // Progress must stop at the target, because isComplete tests for equality. With a target
        // of 3, a fourth count would make the finished task look unfinished.
        if (task.operation == operation && !task.isComplete()) {
            ++task.progress;
        }
    }
}

// Does not test isComplete, which is left to the caller. A slot out of range throws before
// anything is paid.
void DailyTaskManager::onCompleteTask(int slot) {
    const SettingsStore::JoinedFlush together;
    Slot& claimed = slots_.at(static_cast<std::size_t>(slot));
    auto* players = PlayerManager::getInstance();
    players->changePlayerChip(UserSeat, static_cast<ChipType>(claimed.task.reward), true);
    players->saveData();
    // Overwrites the claimed task, so the reward has to be read before this.
    randomTask(claimed);
    saveData();
}

void DailyTaskManager::saveData() const {
    auto& store = SettingsStore::current();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        store.setInt(rowKey(i), slots_[i].row);
        store.setInt(progressKey(i), slots_[i].task.progress);
    }
    store.flush();
}

void DailyTaskManager::resetAll() {
    slots_.fill({});
}

void DailyTaskManager::loadData() {
    const auto& store = SettingsStore::current();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        slot.row = store.getIntWithin(rowKey(i), 0, LastRow, NoRow);
        if (slot.row != NoRow) {
            slot.task = taskOfRow(slot.row);
            // The row's task is set first because its target is the upper bound for the progress.
            slot.task.progress = store.getIntWithin(progressKey(i), 0, slot.task.target, 0);
        }
    }
}

// Runs after all slots are loaded, so a draw sees every operation already held; drawing during the
// load could repeat one from a later slot.
void DailyTaskManager::checkAndRandomTask() {
    for (Slot& slot : slots_) {
        if (slot.row == NoRow) {
            randomTask(slot);
        }
    }
}

/// The slot's old task still counts as taken, so an operation never comes twice running.
void DailyTaskManager::randomTask(Slot& slot) {
    // Draws until the operation is free. This ends because the table has ten operations and the
    // five slots hold at most five. Operations with more rows come up more often: of 43 rows Call
    // has 6 and Fold 1.
    int row = NoRow;
    do {
        row = static_cast<int>(engine::core::Random::below(Rows.size()));
    } while (isTaskExist(taskOfRow(row)));
    slot = {row, taskOfRow(row)};
}

// Empty slots hold the operation None, which no row uses, so they block nothing.
bool DailyTaskManager::isTaskExist(const TaskStruct& task) const {
    return std::ranges::any_of(slots_,
                               [&](const Slot& slot) { return slot.task.operation == task.operation; });
}

} // namespace dizazavaz
