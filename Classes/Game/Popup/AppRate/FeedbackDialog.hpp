#pragma once

#include "Classes/Game/Popup/AppRate/RatingDialog.hpp"
#include "platform/stage/ui/EditBox.hpp"
#include "platform/stage/ui/Text.hpp"

namespace dizazavaz {

/// A message to the maker, which is handed to the mail program.
class FeedbackDialog : public Creatable<FeedbackDialog, RatingDialog>, private stage::EditBox::Delegate {
public:
    FeedbackDialog();

    /// Null when the layout file cannot be read.
    static FeedbackDialog* openNode() { return open<FeedbackDialog>("FeedbackDialog"); }

    /// `hidden` runs once the dialog has gone, whether or not the message was sent.
    void setDialogParams(std::function<void()> hidden);

    stage::Selector resolveSelector(std::string_view name) override;
    void onNodeLoaded() override { createEditbox(); }

private:
    void createEditbox();
    void onSendButtonPressed();

    void onEditingBegan(stage::EditBox&) override { showPlaceHolder(false); }
    void onEditingEnded(stage::EditBox& box) override { showPlaceHolder(box.text().empty()); }
    void showPlaceHolder(bool shown) {
        if (placeHolderText_ != nullptr) {
            placeHolderText_->setVisible(shown);
        }
    }

    stage::Node* editboxContainer_ = nullptr;
    stage::Text* placeHolderText_ = nullptr;
    stage::EditBox* editBox_ = nullptr;
};

} // namespace dizazavaz
