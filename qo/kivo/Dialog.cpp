#include "qo/kivo/Dialog.hpp"

#include "platform/stage/scene/Screen.hpp"
#include "qo/core/Logger.hpp"
#include "qo/kivo/LegacyDialogManager.hpp"

namespace qo::kivo {
namespace {

const core::Logger& logger() {
    return core::Logger::getSystemLogger();
}

void refuse(const char* signature, const char* request, const void* dialog) {
    logger().warn("%s: attempted to %s dialog = %p", signature, request, dialog);
}

} // namespace

bool Dialog::init() {
    actionNode_ = stage::make<Node>();
    actionNode_->setVisible(false);
    addProtectedChild(actionNode_);
    setTouchable(true);
    return Widget::init();
}

void Dialog::show(std::size_t level) {
    if (active_ || locked_) {
        refuse(__PRETTY_FUNCTION__, active_ ? "show an active" : "show a locked", this);
        return;
    }
    locked_ = true;
    if (getContainer() == nullptr) {
        auto* container = stage::make<Node>();
        container->setContentSize(stage::visibleSize());
        container->addChild(this);
    }
    manager_ = LegacyDialogManager::getInstance();
    level_ = level;
    manager_->pushDialog(*this, level);
}

void Dialog::hide() {
    if (!active_ || locked_) {
        refuse(__PRETTY_FUNCTION__, !active_ ? "hide an inactive" : "hide a locked", this);
        return;
    }
    locked_ = true;
    std::exchange(manager_, nullptr)->popDialog(*this);
}

void Dialog::onTouchEnded(const stage::Touch& touch) {
    Widget::onTouchEnded(touch);
    if (!contentRect().contains(fromWorld(touch.location))) {
        onClickedOutside();
    }
}

void Dialog::onClickedOutside() {
    if (active_ && !ignoreTouchOutside_) {
        hide();
    }
}

void Dialog::onDialogWillShow() {
    noteStep(__PRETTY_FUNCTION__);
    invoke(willShow_);
}

void Dialog::onDialogDidShow() {
    noteStep(__PRETTY_FUNCTION__);
    active_ = true;
    locked_ = false;
    invoke(didShow_);
}

void Dialog::onDialogWillHide() {
    noteStep(__PRETTY_FUNCTION__);
    invoke(willHide_);
    active_ = false;
}

void Dialog::onDialogDidHide() {
    noteStep(__PRETTY_FUNCTION__);
    locked_ = false;
    invoke(didHide_);
}

void Dialog::noteStep(const char* signature) const {
    const void* address = this;
    logger().debug("%s: dialog = %p", signature, address);
    if (!locked_) {
        logger().error("%s: expected to be locked: dialog = %p", signature, address);
    }
}

void Dialog::invoke(Callbacks callbacks) {
    const stage::Ref<Dialog> self(this);
    for (const auto& [priority, callback] : callbacks) {
        callback(*this);
    }
}

void Dialog::abandon() {
    // A transition holds its dialog, and outside a scene it would never end.
    actionNode_->stopAllActions();
    active_ = false;
    locked_ = false;
    manager_ = nullptr;
}

} // namespace qo::kivo
