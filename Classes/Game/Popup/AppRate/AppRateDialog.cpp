/*
 * Turns a tapped star into a rating. The selectors onStar0Pressed to onStar4Pressed all lead to
 * onStarPressed, which lights the stars up to the tapped one, passes the verdict to AppRateManager
 * and hides the dialog.
 */
#include "Classes/Game/Popup/AppRate/AppRateDialog.hpp"

#include "Classes/Game/Common/Breadcrumb.hpp"
#include "Classes/Game/Manager/AppRateManager.hpp"
#include "Classes/Game/Popup/AppRate/FeedbackDialog.hpp"

namespace dizazavaz {
namespace {

constexpr std::size_t GoodRating = 4;

void showFeedback(qo::kivo::Dialog&) {
    if (auto* dialog = FeedbackDialog::openNode()) {
        dialog->show(FeedbackDialog::TopLevel);
    }
}

} // namespace

AppRateDialog::AppRateDialog() {
    for (std::size_t star = 0; star < StarCount; ++star) {
        // A star that the file leaves out is neither shown nor given.
        bindOptional("starEnable" + std::to_string(star), litStars_[star]);
        bindOptional("starDisable" + std::to_string(star), unlitStars_[star]);
    }
}

stage::Selector AppRateDialog::resolveSelector(std::string_view name) {
    for (std::size_t star = 0; star < StarCount; ++star) {
        if (name == "onStar" + std::to_string(star) + "Pressed") {
            return onClick([this, star] { onStarPressed(star); });
        }
    }
    return {};
}

void AppRateDialog::onStarPressed(std::size_t pressed) {
    breadcrumb();
    for (std::size_t star = 0; star < StarCount; ++star) {
        if (litStars_[star] != nullptr) {
            litStars_[star]->setVisible(star <= pressed);
        }
        if (unlitStars_[star] != nullptr) {
            unlitStars_[star]->setVisible(star > pressed);
        }
    }
    // Stars are numbered from 0: the fourth gives 3 + 1 = 4 and counts as good, the third gives 3
    // and does not.
    const bool liked = pressed + 1 >= GoodRating;
    AppRateManager::getInstance()->setRate(liked);
    if (!liked) {
        // Registered before hide, so that the feedback dialog opens only once this one has gone.
        addDialogDidHideCallback(showFeedback);
    }
    hide();
}

} // namespace dizazavaz
