/*
 * Shows the task of one slot as a row with a text, a reward and a button that carries a progress
 * bar. The bar is added while the layout loads, before configTaskDetail first looks it up by its
 * tag. The row keeps no task of its own: each refresh asks the manager again, so calling
 * configTaskDetail is all it takes to show a new one.
 */
#include "Classes/Game/Popup/DailyTask/Task.hpp"

#include "Classes/Game/Common/ReadLayout.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "platform/stage/action/Actions.hpp"
#include "platform/stage/render/Progress.hpp"
#include "platform/stage/render/SpriteFrameCache.hpp"

namespace dizazavaz {
namespace {

namespace act = stage::act;

/// By `TaskOperation`.
constexpr std::array TextKeys{
    "dailytask_check", "dailytask_bet",  "dailytask_2x",   "dailytask_12",      "dailytask_14",
    "dailytask_allin", "dailytask_call", "dailytask_fold", "dailytask_gamewin", "dailytask_gamecomplete",
};

// Within the button.
constexpr int CaptionTag = 1;
constexpr int BarTag = 2;
// The bar lies below the caption, so that the figures stay readable on it.
constexpr int BarZOrder = 1;
constexpr int CaptionZOrder = 2;

constexpr float NewTaskDelay = 1;
constexpr float PopUpSeconds = 1;
constexpr float PopUpPeriod = 1;

} // namespace

Task::Task() {
    needText("title");
    needText("chip_title");
    need<stage::Button>("parent/button");
    need<stage::Textual>(stage::format("parent/button/#%d", CaptionTag));
}

Task* Task::create(int slot) {
    return readLayout<Task>("Task.ccbi", [&](Task& row) {
        // The tag is the slot number that task() looks up, so it must be set before the details
        // are filled in.
        row.setTag(slot);
        row.configTaskDetail();
    });
}

void Task::scheduleNewTask() {
    // The old details stay for one second; then the new ones are set and the body grows from
    // nothing to full size during the next.
    runAction(act::after(NewTaskDelay, [this] {
        configTaskDetail();
        body().setScale(0);
        body().runAction(act::scaleTo(PopUpSeconds, 1, stage::ease::elasticOut(PopUpPeriod)));
    }));
}

void Task::addComponentsToButton() {
    stage::Button& button = *getButton();
    auto* bar = stage::make<stage::Progress>(stage::SpriteFrameCache::current().get("claim_bar.png"),
                                             stage::Progress::Shape::Bar);
    bar->setPosition(button.contentSize().center());
    bar->setTag(BarTag);
    button.addChild(bar, BarZOrder);
    button.child(CaptionTag)->setZOrder(CaptionZOrder);
}

void Task::configTaskDetail() {
    const TaskStruct shown = task();
    // The operation is the index into the keys, so the two orders must match; a value past the
    // last key makes at() throw.
    const char* textKey = TextKeys.at(static_cast<std::size_t>(shown.operation));
    showText("title", languages().getText(textKey, {std::to_string(shown.target)}));
    showText("chip_title", std::to_string(shown.reward));

    stage::Button& button = *getButton();
    button.setTouchable(shown.isComplete());
    button.child<stage::Textual>(CaptionTag)
        ->setText(shown.isComplete() ? languages().getText("dailytask_taskcompleted")
                                     : stage::format("%d/%d", shown.progress, shown.target));
    // The conversion to float keeps the fraction: 3 of 8 gives 37.5 percent.
    button.child<stage::Progress>(BarTag)->setPercent(100 * static_cast<float>(shown.progress) /
                                                      static_cast<float>(shown.target));
}

} // namespace dizazavaz
