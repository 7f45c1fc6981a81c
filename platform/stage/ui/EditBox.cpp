/*
 * Turns the single text entry into a wrapped, padded and clipped box. Resizing sets the width at
 * which the label wraps, and each drawing first scrolls the label to where the caret now is. The
 * start and end of editing are passed on to the delegate, if there is one.
 */
#include "platform/stage/ui/EditBox.hpp"

#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/text/Utf8.hpp"

namespace stage {
namespace {

constexpr float Padding = 4;

} // namespace

EditBox::EditBox(Size size, Node* background)
    : TextEntry({}, TextFormat{}.fontSize), background_(background) {
    label().setAnchor(anchor::TopLeft);
    if (background_ != nullptr) {
        background_->setAnchor(anchor::BottomLeft);
        addProtectedChild(background_, -1);
    }
    setContentSize(size);
}

std::string EditBox::accepted(std::string typed) const {
    return capitalises_ ? capitalised(typed) : typed;
}

void EditBox::onEditingChanged() {
    if (delegate_ == nullptr) {
        return;
    }
    if (isEditing()) {
        delegate_->onEditingBegan(*this);
    } else {
        delegate_->onEditingEnded(*this);
    }
}

void EditBox::onResized() {
    // The height of zero lets the label grow with its text, while its width stays fixed: a box 200
    // wide wraps at 192.
    label().setBox({contentSize().width - 2 * Padding, 0});
    if (background_ != nullptr) {
        background_->setContentSize(contentSize());
    }
}

void EditBox::drawTree(Renderer& renderer, const DrawState& state) {
    scrollToCaret();
    renderer.clipToRect(state.transform.bounds(contentRect()), [&] { TextEntry::drawTree(renderer, state); });
}

// Scrolls no further than needed. The first step keeps the caret's top in view and leaves no gap
// under the text; the second keeps its bottom in view. The second comes last so that a text
// shorter than the box ends at 0. With room for 50, a text 90 high and the caret at its bottom, 0
// becomes 90 - 0 - 50 = 40.
void EditBox::scrollToCaret() {
    const float room = contentSize().height - 2 * Padding;
    const float textHeight = label().contentSize().height;
    const Rect caret = caretRect();
    scrolled_ = std::min({scrolled_, textHeight - caret.top(), textHeight - room});
    scrolled_ = std::max({scrolled_, textHeight - caret.bottom() - room, 0.0f});
    label().setPosition({Padding, contentSize().height - Padding + scrolled_});
}

} // namespace stage
