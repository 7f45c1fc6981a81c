/*
 * Takes a message in an edit box and passes it to PlatformAgent when the send button is tapped.
 * The box is built in onNodeLoaded, because it copies its size and position from a container bound
 * from the layout; until then editBox_ is null.
 */
#include "Classes/Game/Popup/AppRate/FeedbackDialog.hpp"

#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Service/PlatformAgent.hpp"

namespace dizazavaz {
namespace {

constexpr auto Subject = "PokerVelmora";
constexpr float FontSize = 14;
constexpr stage::Color TextColor{200, 200, 200};

} // namespace

FeedbackDialog::FeedbackDialog() {
    bind("editboxContainer", editboxContainer_);
    bindOptional("placeHolderText", placeHolderText_); // The box is then blank until typed in.
}

void FeedbackDialog::setDialogParams(std::function<void()> hidden) {
    // An empty function is not registered, since calling it would throw.
    if (hidden) {
        addDialogDidHideCallback([hidden = std::move(hidden)](Dialog&) { hidden(); });
    }
}

stage::Selector FeedbackDialog::resolveSelector(std::string_view name) {
    return name == "onSendButtonPressed" ? onClick([this] { onSendButtonPressed(); }) : nullptr;
}

void FeedbackDialog::createEditbox() {
    editBox_ = stage::make<stage::EditBox>(editboxContainer_->contentSize());
    editBox_->setSwallowsTouches(false);
    editBox_->setAnchor({0, 0});
    editBox_->setPosition(editboxContainer_->position());
    editBox_->setCapitalises(true);
    editBox_->label().setFontSize(FontSize);
    editBox_->label().setTextColor(TextColor);
    // Through the delegate calls the placeholder goes when typing starts and returns if the box is
    // left empty.
    editBox_->setDelegate(this);
    addChild(editBox_);
}

void FeedbackDialog::onSendButtonPressed() {
    breadcrumb();
    PlatformAgent::getInstance()->sendFeedback(Subject, editBox_->text());
    hide();
}

} // namespace dizazavaz
