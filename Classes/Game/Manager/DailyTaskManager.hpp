#pragma once

#include "Classes/Game/Common/Singleton.hpp"
#include "Classes/Game/Manager/TaskOperation.hpp"

#include <array>

namespace dizazavaz {

struct TaskStruct {
    TaskOperation operation = TaskOperation::None;
    int target = 0;
    int progress = 0;
    int reward = 0; ///< In chips.

    bool isComplete() const { return progress == target; }
};

/// The user's five tasks, no two of one operation. A task stays until it is claimed, whatever the date.
class DailyTaskManager : public Singleton<DailyTaskManager> {
public:
    static constexpr int SlotCount = 5;

    void initialize();

    TaskStruct getTaskByIndex(int slot) const;
    bool hasComletedTask() const;

    /// Counts towards the task of that operation, except in the tutorial. Not saved.
    void doOperation(TaskOperation operation);

    /// Pays the slot's reward and draws its next task, in one commit.
    void onCompleteTask(int slot);

    void saveData() const;

private:
    friend Singleton;

    static constexpr int NoRow = -1;

    struct Slot {
        int row = NoRow; ///< In the table of tasks.
        TaskStruct task;
    };

    DailyTaskManager() = default;

    void resetAll();
    void loadData();
    void checkAndRandomTask();
    void randomTask(Slot& slot);
    bool isTaskExist(const TaskStruct& task) const;

    std::array<Slot, SlotCount> slots_;
};

} // namespace dizazavaz
