#pragma once

#include "qo/kivo/DialogComponent.hpp"

namespace qo::kivo {

/// Keeps a queued or stacked dialog, and its container, alive.
struct DialogGuard {
    explicit DialogGuard(Dialog& guarded) : dialog(&guarded), container(guarded.getContainer()) {}

    stage::Ref<Dialog> dialog;
    stage::Ref<stage::Node> container;
};

enum class DialogCommandType { Push, Pop };

struct DialogCommand {
    DialogCommandType type;
    std::size_t level;
    DialogGuard guard;
};

/// The dialogs of one scene. One transition runs at a time, and the commands that come meanwhile wait.
class DialogManager : public IDialogManager, public std::enable_shared_from_this<DialogManager> {
public:
    /// Call `reset` before `root` is destroyed.
    explicit DialogManager(stage::Node& root) : root_(&root) {}

    void pushDialog(Dialog& dialog) override { pushDialog(dialog, Dialog::TopLevel); }
    void pushDialog(Dialog& dialog, std::size_t level) override;
    void popDialog(Dialog& dialog) override;
    void popDialog() override;
    Dialog* getDialog(std::size_t level) const override;
    Dialog* getTopDialog() const override { return getDialog(Dialog::TopLevel); }
    std::size_t getLevel() const override { return stack_.size(); }

    /// Lets go of the scene and of every dialog. The manager does nothing afterwards.
    void reset();

private:
    /// A shown dialog, and exactly what showing it has paused: whatever was paused before must stay so.
    struct Shown {
        DialogGuard guard;
        bool pausedRunningNode = false; ///< A flag, because a `Ref` to the root would keep the scene alive.
        stage::Node::List paused;
        std::vector<stage::Ref<DialogComponent>> told;
    };

    void enqueue(DialogCommand command);
    bool canRun(const DialogCommand& command) const;
    void processQueue();
    void pushDialogImmediately(const DialogGuard& guard);
    void popDialogImmediately(const DialogGuard& guard);
    void finishPop();
    /// `finish` runs when the transitions have ended, and `settle`, which may be empty, also when they are
    /// cut short. Either way the lock is let go and the queue goes on.
    void runTransitions(Dialog& dialog, const std::vector<stage::ActionPtr>& transitions,
                        std::function<void()> finish, std::function<void()> settle);

    /// The top dialog's container, or else the root.
    stage::Node& runningNode() const;

    void lock(Dialog& dialog);
    /// Only by its address: a dialog whose pop has ended may be gone.
    void unlock(const Dialog* dialog);
    void trace(const char* signature, const Dialog* dialog, std::size_t level) const;

    stage::Node* root_;
    std::vector<DialogCommand> queue_;
    std::vector<Shown> stack_;
    Dialog* lockingDialog_ = nullptr;
};

} // namespace qo::kivo
