/*
 * Sets the fitting rules once, when a widget's layout has loaded, and the caption font again with
 * each translated text.
 */
#include "Classes/Game/Service/Language/MultilingualWidgets.hpp"

namespace {

constexpr auto CaptionFont = "MyriadPro-BoldCond.ttf";

} // namespace

void MultilingualLabel::showTranslated(const std::string& text) {
    setFont(CaptionFont);
    setText(text);
}

void MultilingualText::onNodeLoaded() {
    MultilingualDelegate::onNodeLoaded();
    label().setOverflow(stage::Overflow::Shrink);
}

void MultilingualButton::onNodeLoaded() {
    MultilingualDelegate::onNodeLoaded();
    // A button of 200 by 80 gives its title a box of 180 by 80. It is worked out here only, so a
    // later resize does not change it.
    title().setBox(contentSize().scaled({0.9f, 1}));
    title().setOverflow(stage::Overflow::Shrink);
    title().setAlign(stage::TextAlign::Center);
    title().setVerticalAlign(stage::VerticalAlign::Center);
}

void MultilingualButton::showTranslated(const std::string& text) {
    title().setFont(CaptionFont);
    setText(text);
}
