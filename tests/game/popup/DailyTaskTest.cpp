/*
 * Checks the five daily task slots, both through the manager that counts operations and through
 * the popup that pays out finished tasks. A test stores a row number and a progress for some
 * slots, launches, and lets the game fill the remaining slots itself. Operations or taps then
 * change the tasks, and the outcome is read from the manager, the row captions and the committed
 * keys. The slots always hold five different operations, which several checks rely on.
 */
#include "Classes/Game/Popup/DailyTask/DailyTask.hpp"

#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Popup/DailyTask/Task.hpp"
#include "platform/stage/render/Progress.hpp"
#include "tests/game/popup/PanelFixture.hpp"

#include <set>

namespace dizazavaz {
namespace {

using namespace testing;

class DailyTasks : public support::PanelFixture {
protected:
    /// The stored row and progress of the first slots.
    static Keys slots(const std::vector<std::pair<const char*, const char*>>& stored) {
        // The position in the list becomes the slot number in both keys. Slots past the end of the
        // list get no key, so the game draws a task for them.
        Keys keys;
        for (int slot = 0; const auto& [row, progress] : stored) {
            keys["KEY_TASK_INDEX_" + std::to_string(slot)] = row;
            keys["KEY_TASK_COMPLETE_AMOUNT_" + std::to_string(slot++)] = progress;
        }
        return keys;
    }

    static DailyTaskManager& tasks() { return *DailyTaskManager::getInstance(); }

    // A set drops duplicates, so a size of 5 also proves that no two slots share an operation.
    static std::set<TaskOperation> operations() {
        std::set<TaskOperation> held;
        for (int slot = 0; slot < DailyTaskManager::SlotCount; ++slot) {
            held.insert(tasks().getTaskByIndex(slot).operation);
        }
        return held;
    }

    static std::string caption(const Task& row) { return row.getButton()->child<stage::Textual>(1)->text(); }
};

TEST_F(DailyTasks, OperationsCountUpToTheTargetOutsideTheTutorialAndAreSavedOnLeaving) {
    // Row 9 asks for 5 calls, 3 of which are done. Neither the call made in the tutorial nor
    // `None` counts, so the first call in a new game gives 4.
    begin(slots({{"9", "3"}}));
    auto* game = GameManager::getInstance();
    game->setGameMode(PokerGameMode::Tutorial);
    tasks().doOperation(TaskOperation::Call);
    game->setGameMode(PokerGameMode::NewGame);
    tasks().doOperation(TaskOperation::None);
    tasks().doOperation(TaskOperation::Call);
    EXPECT_EQ(tasks().getTaskByIndex(0).progress, 4);
    EXPECT_FALSE(tasks().hasComletedTask());

    tasks().doOperation(TaskOperation::Call);
    // This is one call more than needed: the count goes from 4 to 5 and stays there, which the
    // value read after the restart confirms.
    tasks().doOperation(TaskOperation::Call);
    const auto before = operations();
    quit();
    // Without keys `begin` writes nothing over the store, so the tasks drawn for the other four
    // slots must come back as well.
    begin();
    EXPECT_EQ(tasks().getTaskByIndex(0).progress, 5);
    EXPECT_TRUE(tasks().hasComletedTask());
    EXPECT_EQ(operations(), before);
}

TEST_F(DailyTasks, EveryRowIsDrawnButNeverAnOperationThatIsHeldOrWasJustClaimed) {
    begin();
    std::map<std::string, TaskStruct> drawn;
    // With 43 rows, 600 claims give each row about 14 draws on average. The slots take turns, 120
    // claims each.
    for (int claim = 0; claim < 600; ++claim) {
        const auto before = operations();
        ASSERT_THAT(before, SizeIs(5));
        const int slot = claim % 5;
        tasks().onCompleteTask(slot);
        const TaskStruct task = tasks().getTaskByIndex(slot);
        // `before` was taken ahead of the claim, so it covers the four operations still held and
        // the one just given up.
        ASSERT_FALSE(before.contains(task.operation));
        drawn[committed()["KEY_TASK_INDEX_" + std::to_string(slot)]] = task;
    }
    EXPECT_THAT(drawn, SizeIs(43));
    EXPECT_THAT(drawn["8"], FieldsAre(TaskOperation::Fold, 1, 0, 500));
    EXPECT_THAT(drawn["20"], FieldsAre(TaskOperation::RaiseWhole, 100, 0, 50000));
    EXPECT_THAT(drawn["42"], FieldsAre(TaskOperation::Check, 20, 0, 5000));
}

TEST_F(DailyTasks, TwoQuickTapsPayOnceInOneCommitWithTheNewTask) {
    // Slot 0 is finished and pays 750, slot 1 stands at 4 of 10, and slot 2 is finished and pays
    // 500.
    begin(slots({{"25", "5"}, {"10", "4"}, {"8", "1"}}));
    open(DailyTask::createPopup(note("claimed"), note("closed")));
    const auto rows = all<Task>();
    EXPECT_TRUE(shows("Raise ½ pot 5 times"));
    EXPECT_EQ(caption(*rows[0]), "Claim");
    EXPECT_EQ(caption(*rows[1]), "4/10");
    EXPECT_FLOAT_EQ(rows[1]->getButton()->child<stage::Progress>(2)->percent(), 40);

    // A tap on the unfinished row must neither pay nor call back. If it did, "claimed" would
    // appear twice below.
    tap(rows[1]->getButton()->worldPosition());
    EXPECT_EQ(commitsOf([&] { tap(*rows[0]->getButton()); }), 1);
    tap(*rows[0]->getButton());
    EXPECT_THAT(calls, ElementsAre("claimed"));
    EXPECT_THAT(committed(),
                IsSupersetOf({Pair("KEY_USER_CHIPS", "1749"), Pair("KEY_TASK_COMPLETE_AMOUNT_0", "0")}));
    EXPECT_NE(committed()["KEY_TASK_INDEX_0"], "25");
    EXPECT_TRUE(tasks().hasComletedTask());

    // The payment is already committed, yet the row and the chip counter keep their old look until
    // the reward arrives, between 0.8 and 1.3 seconds after the tap.
    advance(0.8f);
    EXPECT_TRUE(shows("999"));
    EXPECT_EQ(caption(*rows[0]), "Claim");
    advance(0.5f);
    EXPECT_TRUE(shows("1749"));
    EXPECT_THAT(caption(*rows[0]), StartsWith("0/"));

    // Leaving while a reward is still flying loses nothing.
    tap(*rows[2]->getButton());
    // The panel is left straight after the tap, and the store still gains the 500 chips: 1749
    // becomes 2249.
    tap("resume");
    advance(3);
    EXPECT_EQ(committed()["KEY_USER_CHIPS"], "2249");
    EXPECT_FALSE(tasks().hasComletedTask());
}

TEST_F(DailyTasks, DamagedRowsAndProgressReadAsMissing) {
    // Row 43 is one past the last row, 42. The first three slots therefore get newly drawn tasks,
    // and their stored progress of 1 is dropped with the row. Slot 3 keeps its valid row 9, but a
    // progress of 6 exceeds the target of 5 and reads as 0.
    begin(slots({{"43", "1"}, {"-2", "1"}, {"many", "1"}, {"9", "6"}, {"0", "-1"}}));
    EXPECT_THAT(operations(), AllOf(SizeIs(5), Not(Contains(TaskOperation::None))));
    for (int slot = 0; slot < DailyTaskManager::SlotCount; ++slot) {
        EXPECT_EQ(tasks().getTaskByIndex(slot).progress, 0) << slot;
    }
    EXPECT_EQ(tasks().getTaskByIndex(3).operation, TaskOperation::Call);
}

} // namespace
} // namespace dizazavaz
