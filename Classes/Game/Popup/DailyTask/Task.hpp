#pragma once

#include "Classes/Game/Manager/DailyTaskManager.hpp"
#include "Classes/Game/Popup/Shared/Row.hpp"
#include "platform/stage/ui/Button.hpp"

namespace dizazavaz {

/// The row of one slot. Its button is a progress bar until the task is complete.
class Task : public Creatable<Task, Row> {
public:
    Task();

    using Creatable::create;
    static Task* create(int slot);

    void onNodeLoaded() override { addComponentsToButton(); }

    int slot() const { return tag(); }

    /// What the slot holds now.
    TaskStruct task() const { return DailyTaskManager::getInstance()->getTaskByIndex(slot()); }

    stage::Button* getButton() const { return body().child<stage::Button>("button"); }

    /// Lets the slot's new task pop up once the reward has flown.
    void scheduleNewTask();

private:
    void addComponentsToButton();
    void configTaskDetail();
};

} // namespace dizazavaz
