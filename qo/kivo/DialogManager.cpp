#include "qo/kivo/DialogManager.hpp"

#include "platform/stage/base/Log.hpp"
#include "qo/core/Logger.hpp"
#include "qo/core/ScopeGuard.hpp"
#include "qo/kivo/ActionBuilders.hpp"
#include "qo/kivo/NodeUtils.hpp"

namespace qo::kivo {

using stage::Node;

void DialogManager::pushDialog(Dialog& dialog, std::size_t level) {
    trace(__PRETTY_FUNCTION__, &dialog, level);
    enqueue({DialogCommandType::Push, level, DialogGuard(dialog)});
}

void DialogManager::popDialog(Dialog& dialog) {
    trace(__PRETTY_FUNCTION__, &dialog, dialog.getDialogLevel());
    enqueue({DialogCommandType::Pop, dialog.getDialogLevel(), DialogGuard(dialog)});
}

void DialogManager::popDialog() {
    if (Dialog* top = getTopDialog()) {
        popDialog(*top);
    }
}

Dialog* DialogManager::getDialog(std::size_t level) const {
    const std::size_t wanted = level == Dialog::TopLevel ? getLevel() : level;
    return wanted >= 1 && wanted <= getLevel() ? stack_[wanted - 1].guard.dialog.get() : nullptr;
}

void DialogManager::reset() {
    root_ = nullptr;
    lockingDialog_ = nullptr;
    for (const DialogCommand& command : std::exchange(queue_, {})) {
        command.guard.dialog->abandon();
    }
    for (const Shown& shown : std::exchange(stack_, {})) {
        shown.guard.dialog->abandon();
    }
}

void DialogManager::enqueue(DialogCommand command) {
    const auto isSame = [&](const DialogCommand& queued) {
        return queued.type == command.type && queued.guard.dialog.get() == command.guard.dialog.get();
    };
    if (root_ != nullptr && stage::check(command.guard.container != nullptr) &&
        std::ranges::none_of(queue_, isSame)) {
        queue_.push_back(std::move(command));
    }
    processQueue();
}

bool DialogManager::canRun(const DialogCommand& command) const {
    const bool isPush = command.type == DialogCommandType::Push;
    const bool levelFits =
        command.level == Dialog::TopLevel || command.level == getLevel() + (isPush ? 1 : 0);
    return levelFits && (isPush || command.guard.dialog == getTopDialog());
}

void DialogManager::processQueue() {
    const auto next = std::ranges::find_if(queue_, [this](const auto& command) { return canRun(command); });
    if (lockingDialog_ != nullptr || next == queue_.end()) {
        return;
    }
    const DialogCommand command = std::move(*next);
    queue_.erase(next);
    if (command.type == DialogCommandType::Push) {
        pushDialogImmediately(command.guard);
    } else {
        popDialogImmediately(command.guard);
    }
}

void DialogManager::pushDialogImmediately(const DialogGuard& guard) {
    Dialog& dialog = *guard.dialog;
    trace(__PRETTY_FUNCTION__, &dialog, dialog.getDialogLevel());
    lock(dialog);
    dialog.manager_ = shared_from_this(); // It may have come here without `show`.
    dialog.onDialogWillShow();

    Node& beneath = runningNode();
    Shown shown{guard, false, {}, {}};
    doRecursively(beneath, [&](Node& node) {
        if (auto* component = node.component<DialogComponent>(DialogComponent::Name)) {
            shown.told.emplace_back(component);
            component->pause(dialog);
        } else if (!node.isPaused()) {
            node.pause();
            if (&node == &beneath) {
                shown.pausedRunningNode = true;
            } else {
                shown.paused.emplace_back(&node);
            }
        }
    });
    stack_.push_back(std::move(shown));
    dialog.level_ = getLevel();
    beneath.addChild(guard.container, Dialog::ContainerLocalZOrder);
    runTransitions(dialog, dialog.showingTransitions_, [&dialog] { dialog.onDialogDidShow(); }, {});
}

void DialogManager::popDialogImmediately(const DialogGuard& guard) {
    Dialog& dialog = *guard.dialog;
    core::Logger::getSystemLogger().debug("scene = %p dialog = %p level = %zu", static_cast<void*>(root_),
                                          static_cast<void*>(&dialog), dialog.getDialogLevel());
    lock(dialog);
    dialog.onDialogWillHide();
    // Also if they are cut short, by the removal of the container or the end of the scene: the dialog must
    // not stay locked, nor what it paused paused, and its did-hide step may hand over a result.
    runTransitions(dialog, dialog.hidingTransitions_, {}, [this] { finishPop(); });
}

void DialogManager::finishPop() {
    const Shown shown = std::move(stack_.back());
    stack_.pop_back();
    if (Node* parent = shown.guard.container->parent()) {
        stage::check(parent == &runningNode());
        shown.guard.container->removeFromParent();
    }

    std::ranges::for_each(shown.paused, &Node::resume);
    if (shown.pausedRunningNode) {
        runningNode().resume();
    }
    for (const DialogComponent* component : shown.told) {
        component->resume(*shown.guard.dialog);
    }
    shown.guard.dialog->onDialogDidHide();
}

void DialogManager::runTransitions(Dialog& dialog, const std::vector<stage::ActionPtr>& transitions,
                                   std::function<void()> finish, std::function<void()> settle) {
    // The queue goes on also when the sequence is stopped before its end.
    const auto end = std::make_shared<core::ScopeGuard>(
        [self = shared_from_this(), locking = &dialog, settle = std::move(settle)] {
            if (self->root_ != nullptr) {
                if (settle) {
                    settle();
                }
                self->unlock(locking);
                self->processQueue();
            }
        });
    const auto sequence = Sequence::create();
    for (const stage::ActionPtr& transition : transitions) {
        sequence->then(stage::act::on(&dialog, transition));
    }
    sequence->then([this, end, finish = std::move(finish)] {
        if (root_ != nullptr && finish) {
            finish();
        }
        end->invoke();
    });
    dialog.actionNode_->stopAllActions();
    dialog.actionNode_->runAction(sequence);
}

Node& DialogManager::runningNode() const {
    return stack_.empty() ? *root_ : *stack_.back().guard.container;
}

void DialogManager::lock(Dialog& dialog) {
    trace(__PRETTY_FUNCTION__, &dialog, getLevel());
    stage::check(std::exchange(lockingDialog_, &dialog) == nullptr);
}

void DialogManager::unlock(const Dialog* dialog) {
    trace(__PRETTY_FUNCTION__, dialog, getLevel());
    stage::check(std::exchange(lockingDialog_, nullptr) == dialog);
}

void DialogManager::trace(const char* signature, const Dialog* dialog, std::size_t level) const {
    core::Logger::getSystemLogger().debug("%s: scene = %p dialog = %p level = %zu", signature,
                                          static_cast<const void*>(root_), static_cast<const void*>(dialog),
                                          level);
}

} // namespace qo::kivo
