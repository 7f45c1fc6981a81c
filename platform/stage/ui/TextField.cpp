/*
 * Shows one centred line, either the typed text or a placeholder. The choice is made afresh at
 * each draw, and the natural size rests on the same test, so size and picture agree.
 */
#include "platform/stage/ui/TextField.hpp"

namespace stage {
namespace {

constexpr Color PlaceholderGrey{160, 160, 160};

} // namespace

TextField::TextField(std::string_view placeholder, std::string_view fontFile, float fontSize)
    : TextEntry(fontFile, fontSize), placeholder_(make<Label>(placeholder, fontFile, fontSize)) {
    label().setNormalizedPosition(anchor::Middle);
    placeholder_->setNormalizedPosition(anchor::Middle);
    placeholder_->setTextColor(PlaceholderGrey);
    addProtectedChild(placeholder_);
}

bool TextField::hitTest(Vec2 location) const {
    const Size area = touchArea_.value_or(contentSize());
    // A 100 by 40 field with a 200 by 100 touch area reaches 50 further left and right and 30
    // further up and down.
    return Rect{contentSize().center() - area.center(), area}.contains(fromWorld(location));
}

std::string TextField::accepted(std::string typed) const {
    std::erase(typed, '\n');
    return typed;
}

void TextField::onEditingChanged() {
    // Calls a copy, since the listener may replace the stored callback while it runs.
    if (const EventCallback callback = eventCallback_) {
        callback(*this, isEditing() ? Event::KeyboardOpened : Event::KeyboardClosed);
    }
}

std::optional<Size> TextField::naturalSize() const {
    return showsPlaceholder() ? placeholder_->contentSize() : label().contentSize();
}

void TextField::drawTree(Renderer& renderer, const DrawState& state) {
    placeholder_->setVisible(showsPlaceholder());
    TextEntry::drawTree(renderer, state);
}

} // namespace stage
