/*
 * Wraps a label in a widget, passing the size from the label to the widget or the other way round,
 * and enlarges the label while pressed if asked to.
 */
#include "platform/stage/ui/Text.hpp"

namespace stage {
namespace {

constexpr float PressedScale = 1.2f;

} // namespace

Text::Text(std::string_view text, std::string_view fontFile, float fontSize)
    : label_(make<Label>(text, fontFile, fontSize)) {
    label_->setNormalizedPosition(anchor::Middle);
    addProtectedChild(label_, -1);
}

void Text::setTextArea(Size area) {
    area_ = area;
    if (area != Size{}) {
        setContentSize(area);
    } else {
        announceSize();
    }
}

void Text::onStateChanged() {
    label_->setScale(growsWhenPressed_ && isHighlighted() ? PressedScale : 1);
}

void Text::onResized() {
    // A widget that fits its content takes its size from the label. Giving that size back as the
    // box would hold the label to it when the text changes.
    label_->setBox(fitsContent() && !sizeFraction() ? area_ : contentSize());
}

} // namespace stage
