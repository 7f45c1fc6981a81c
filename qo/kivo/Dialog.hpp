#pragma once

#include "platform/stage/ui/Widget.hpp"
#include "qo/kivo/IDialogManager.hpp"

#include <map>

namespace qo::kivo {

/// A widget that is shown above the running scene, pauses it, and takes every touch until it is hidden.
///
///     idle → `show` → will show → transitions → did show (active) → `hide` → will hide → transitions → did
///     hide
///
/// Between a request and its end the dialog is locked, and a further request is ignored with a warning.
class Dialog : public stage::Widget {
public:
    using Callback = std::function<void(Dialog& dialog)>;

    static constexpr std::uint32_t TopLevel = 123456;
    static constexpr std::uint32_t ContainerLocalZOrder = 123456;

    bool init() override;

    virtual void show(std::size_t level);
    virtual void hide();

    /// The dialog's parent, which is what the manager adds to the scene. `show` makes one if there is none.
    virtual stage::Node* getContainer() { return parent(); }
    virtual const stage::Node* getContainer() const { return parent(); }

    std::size_t getDialogLevel() const { return level_; }

    /// From did-show to will-hide. This hides the node's function of the same name.
    bool isActive() const { return active_; }
    bool isLocked() const { return locked_; }

    bool isIgnoreTouchOutside() const { return ignoreTouchOutside_; }
    virtual void setIgnoreTouchOutside(bool ignore) { ignoreTouchOutside_ = ignore; }

    /// Lower priorities run first, and equal ones in the order in which they were added.
    void addDialogWillShowCallback(Callback callback, int priority = 0) {
        willShow_.emplace(priority, std::move(callback));
    }
    void addDialogDidShowCallback(Callback callback, int priority = 0) {
        didShow_.emplace(priority, std::move(callback));
    }
    void addDialogWillHideCallback(Callback callback, int priority = 0) {
        willHide_.emplace(priority, std::move(callback));
    }
    void addDialogDidHideCallback(Callback callback, int priority = 0) {
        didHide_.emplace(priority, std::move(callback));
    }

    /// Transitions act on the dialog, one after another.
    void addShowingTransition(stage::ActionPtr action) { showingTransitions_.push_back(std::move(action)); }
    void addHidingTransition(stage::ActionPtr action) { hidingTransitions_.push_back(std::move(action)); }

    bool hitTest(stage::Vec2 /*location*/) const override { return true; }

protected:
    virtual void onClickedOutside();
    virtual void onDialogWillShow();
    virtual void onDialogDidShow();
    virtual void onDialogWillHide();
    virtual void onDialogDidHide();

    void onTouchEnded(const stage::Touch& touch) override;

private:
    friend class DialogManager;

    using Callbacks = std::multimap<int, Callback>;

    void noteStep(const char* signature) const;
    void invoke(Callbacks callbacks);

    /// Its scene has gone: the dialog is idle again, without any notification.
    void abandon();

    /// Runs the transitions, so that the dialog's own actions are never stopped for them.
    stage::Node* actionNode_ = nullptr;
    std::size_t level_ = 0;
    bool active_ = false;
    bool locked_ = false;
    bool ignoreTouchOutside_ = false;
    std::vector<stage::ActionPtr> showingTransitions_;
    std::vector<stage::ActionPtr> hidingTransitions_;
    Callbacks willShow_;
    Callbacks didShow_;
    Callbacks willHide_;
    Callbacks didHide_;
    std::shared_ptr<IDialogManager> manager_;
};

} // namespace qo::kivo
