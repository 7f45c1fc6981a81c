#pragma once

#include "platform/stage/ui/TextEntry.hpp"

namespace stage {

/// One line to type in, as large as what it shows: its text or, while that is empty, a placeholder.
class TextField : public TextEntry {
public:
    enum class Event { KeyboardOpened, KeyboardClosed };
    using EventCallback = std::function<void(TextField& sender, Event event)>;

    TextField(std::string_view placeholder, std::string_view fontFile, float fontSize);

    /// For its text and its colour.
    Label& placeholder() const { return *placeholder_; }

    /// An area around the field's middle that takes touches in place of the field itself.
    void setTouchArea(Size area) { touchArea_ = area; }

    void setEventCallback(EventCallback callback) { eventCallback_ = std::move(callback); }

    bool hitTest(Vec2 location) const override;

protected:
    std::string accepted(std::string typed) const override;
    void onEditingChanged() override;
    std::optional<Size> naturalSize() const override;
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    bool showsPlaceholder() const { return text().empty() && !isEditing(); }

    Label* placeholder_;
    std::optional<Size> touchArea_;
    EventCallback eventCallback_;
};

} // namespace stage
