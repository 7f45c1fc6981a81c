#pragma once

#include "platform/stage/text/Label.hpp"
#include "platform/stage/ui/Widget.hpp"

namespace stage {

/// A label as a widget. While it fits its content it is as large as the label; otherwise its size is the
/// label's box.
class Text : public Widget, public Textual {
public:
    explicit Text(std::string_view text = {}, std::string_view fontFile = {},
                  float fontSize = TextFormat{}.fontSize);

    const std::string& text() const override { return label_->text(); }
    void setText(std::string_view text) override { label_->setText(text); }

    /// For the font, the format and the ink. The box is not to be set there.
    Label& label() const { return *label_; }

    /// Gives the text this box, whether or not the widget fits its content. All zero: none.
    void setTextArea(Size area);

    void setGrowsWhenPressed(bool grows) { growsWhenPressed_ = grows; }
    bool growsWhenPressed() const { return growsWhenPressed_; }

protected:
    void onStateChanged() override;
    void onResized() override;
    std::optional<Size> naturalSize() const override { return label_->contentSize(); }

private:
    Label* label_;
    Size area_;
    bool growsWhenPressed_ = false;
};

} // namespace stage
