#pragma once

#include "platform/stage/input/TextReceiver.hpp"
#include "platform/stage/text/Label.hpp"
#include "platform/stage/ui/Widget.hpp"

#include <limits>

namespace stage {

/// What a text field and an edit box share: a click opens the keyboard, and typing goes in at a caret.
/// Enter, the back key, a touch elsewhere and leaving the scene each close the keyboard.
class TextEntry : public Widget, public Textual, private TextReceiver {
public:
    const std::string& text() const override { return label_->text(); }

    /// Treats `text` as if it had been typed into the empty entry.
    void setText(std::string_view text) override;

    /// For the font, the alignment and the ink. The text is not to be set there.
    Label& label() const { return *label_; }

    /// In characters, however many bytes each takes. What is typed beyond that is dropped.
    void setMaxLength(std::size_t characters) { maxLength_ = characters; }

    /// Opens the keyboard, as a click does.
    void edit();
    bool isEditing() const { return editing_; }

    void onExit() override;

protected:
    TextEntry(std::string_view fontFile, float fontSize);

    /// What goes in when `typed` is typed.
    virtual std::string accepted(std::string typed) const = 0;

    /// Called after the keyboard has opened or closed.
    virtual void onEditingChanged() = 0;

    /// In the label's space.
    Rect caretRect() const;

    void onTouchEnded(const Touch& touch) override;
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    void onText(std::string_view utf8) override;
    void onEditKey(EditKey key) override;
    void onKeyboardClosed() override;
    bool keepsKeyboardAt(Vec2 location) const override { return hitTest(location); }

    struct Drawable {
        std::string text;
        bool lastKept = false; ///< Whether its last code point is among them.
    };
    Drawable drawable(std::string_view text) const;
    void erase(std::size_t from, std::size_t to);
    void moveCaret(std::size_t offset);

    Label* label_;
    std::size_t maxLength_ = std::numeric_limits<std::size_t>::max();
    std::size_t caret_ = 0; ///< In bytes.
    bool caretLit_ = false;
    char32_t refusedLast_ = 0; ///< What was typed last, just before the caret, if it did not go in.
    bool editing_ = false;
};

} // namespace stage
