/*
 * Sets up what a rating dialog does on showing, hiding and the back key, and routes widget taps to
 * actions.
 */
#include "Classes/Game/Popup/AppRate/RatingDialog.hpp"

#include "Classes/Game/Common/Sounds.hpp"
#include "qo/kivo/BackButtonComponent.hpp"
#include "qo/kivo/UiWidgetCallback.hpp"

namespace dizazavaz {

bool RatingDialog::init() {
    if (!ShadedDialog::init()) {
        return false;
    }
    addComponent(qo::BackButtonComponent::create([this] { onBackButtonPressed(); }));
    addDialogWillShowCallback([this](Dialog&) { leave(*this); });
    addDialogDidShowCallback([this](Dialog&) { entered(*this); });
    addDialogWillHideCallback([this](Dialog&) { leave(*this); });
    return true;
}

// The action is handed over through UiWidgetCallback as the active click callback. The selector
// returned is the same dummy for every action and carries nothing of it.
stage::Selector RatingDialog::onClick(std::function<void()> action) {
    qo::detail::UiWidgetCallback::getInstance().setActiveClickCallback(onTap(std::move(action)));
    return qo::detail::DummyRef::dummyFunction;
}

void RatingDialog::onBackButtonPressed() {
    common::playAudioClicked();
    hide();
}

} // namespace dizazavaz
