/*
 * Edits a label's text at a caret, which is a byte offset that has to lie between characters.
 * Typed text is made printable, stripped of what the font cannot draw, passed through `accepted`
 * and cut to the maximum length before it reaches the label. Setting the text from code takes the
 * same path after emptying the field. Editing lasts from `edit` until the keyboard reports that it
 * has closed.
 */
#include "platform/stage/ui/TextEntry.hpp"

#include "platform/stage/input/Input.hpp"
#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/text/Utf8.hpp"

#include <utf8cpp/utf8.h>

namespace stage {
namespace {

constexpr const char* BlinkTimer = "blink";
constexpr float BlinkSeconds = 0.5f;
constexpr float CaretWidth = 1;

} // namespace

TextEntry::TextEntry(std::string_view fontFile, float fontSize)
    : label_(make<Label>("", fontFile, fontSize)) {
    addProtectedChild(label_);
    setTouchable(true);
}

void TextEntry::setText(std::string_view text) {
    // Copied first, because the caller may pass a view of this very text, which the erasing
    // changes.
    const std::string wanted(text);
    erase(0, this->text().size());
    onText(wanted);
}

void TextEntry::onExit() {
    if (editing_) {
        Input::current().closeKeyboard();
    }
    Widget::onExit();
}

Rect TextEntry::caretRect() const {
    Rect caret = label_->caretAt(caret_);
    caret.size.width = CaretWidth;
    return caret;
}

void TextEntry::onTouchEnded(const Touch& touch) {
    // Read before the base class handles the end of the touch, which may clear the highlight.
    const bool pressed = isHighlighted();
    Widget::onTouchEnded(touch);
    if (pressed) {
        edit();
    }
}

void TextEntry::edit() {
    if (!editing_ && isRunning()) {
        Input::current().openKeyboard(*this);
        // Has to be set before the caret moves, since `moveCaret` starts the blinking only while
        // editing.
        editing_ = true;
        moveCaret(text().size());
        onEditingChanged();
    }
}

void TextEntry::drawTree(Renderer& renderer, const DrawState& state) {
    Widget::drawTree(renderer, state);
    if (editing_ && caretLit_) {
        renderer.fill({state.transform * label_->toParentTransform(), state.tint * label_->ink().color},
                      caretRect());
    }
}

/// A character that the font would show as a box is refused. What continues a character, such as a variation
/// selector, is no glyph of its own, and goes with the character: with the one before the caret where it is
/// typed alone, as a keyboard may send a joiner or a skin tone, and nowhere where that character was refused.
TextEntry::Drawable TextEntry::drawable(std::string_view text) const {
    const std::string_view before = std::string_view(this->text()).substr(0, caret_);
    Drawable result;
    bool& lastKept = result.lastKept;
    // Says whether the character before the next code point was kept. At the start of the text
    // there is none, so a lone joiner typed there is dropped.
    lastKept = !before.empty() && refusedLast_ == 0;
    char32_t last = refusedLast_;
    if (lastKept) {
        auto end = before.end();
        last = utf8::unchecked::prior(end);
    }
    for (auto next = text.begin(); next != text.end();) {
        const auto start = next;
        const char32_t code = utf8::unchecked::next(next);
        // If the font lacks the first character, a joiner after it and the code point after that
        // joiner are dropped too, even if the font could draw the latter alone.
        const bool continues = continuesCharacter(code) || last == Joiner;
        lastKept = code == '\n' || (continues ? lastKept : label_->canDraw(code));
        last = code;
        if (lastKept) {
            result.text.append(start, next);
        }
    }
    return result;
}

void TextEntry::onText(std::string_view utf8) {
    const std::string typed = printable(utf8);
    const Drawable shown = drawable(typed);
    const std::string before = text().substr(0, caret_) + accepted(shown.text);
    const std::string after = text().substr(caret_);
    // What follows the caret is kept whole, and the text before it is cut at its end. With a
    // maximum of 10 and 4 characters after the caret, 6 may stand before it. The inner minimum
    // keeps the unsigned subtraction from wrapping when the rest alone is over the maximum.
    const std::string_view kept =
        firstCharacters(before, maxLength_ - std::min(characterCount(after), maxLength_));
    label_->setText(std::string(kept) + after);
    moveCaret(kept.size());
    if (!typed.empty()) {
        auto end = typed.end();
        const char32_t lastTyped = utf8::unchecked::prior(end);
        // Set after `moveCaret`, which clears it. It remembers the last code point typed if that
        // was refused or cut off, so that a skin tone arriving in the next call is not attached to
        // an older character.
        refusedLast_ = !shown.lastKept || kept.size() < before.size() ? lastTyped : 0;
    }
}

void TextEntry::onEditKey(EditKey key) {
    // At either end of the text the neighbouring offset equals the caret, so the key erases
    // nothing and moves nowhere.
    const std::string_view whole = text();
    const std::size_t previous = withoutLastCharacter(whole.substr(0, caret_)).size();
    const std::size_t next = caret_ + firstCharacterLength(whole.substr(caret_));
    switch (key) {
    case EditKey::Backspace: return erase(previous, caret_);
    case EditKey::Delete: return erase(caret_, next);
    case EditKey::Left: return moveCaret(previous);
    case EditKey::Right: return moveCaret(next);
    case EditKey::Home: return moveCaret(0);
    case EditKey::End: return moveCaret(whole.size());
    case EditKey::Enter: return Input::current().closeKeyboard();
    }
}

void TextEntry::onKeyboardClosed() {
    // Cleared first, so that `onEditingChanged` already finds the editing over.
    editing_ = false;
    unschedule(BlinkTimer);
    onEditingChanged();
}

void TextEntry::erase(std::size_t from, std::size_t to) {
    label_->setText(std::string(text()).erase(from, to - from));
    moveCaret(from);
}

void TextEntry::moveCaret(std::size_t offset) {
    caret_ = offset;
    // A refusal counts only for what is typed directly after it. Once the caret has moved, a
    // continuing code point belongs to the character now before the caret.
    refusedLast_ = 0;
    caretLit_ = true;
    if (editing_) {
        schedule(BlinkTimer, Timing::every(BlinkSeconds), [this](float) { caretLit_ = !caretLit_; });
    }
}

} // namespace stage
