#pragma once

#include "platform/stage/ui/TextEntry.hpp"

namespace stage {

/// Several lines to type in, in the system's font. The text wraps at the sides, and scrolls to keep the caret
/// in sight.
class EditBox : public TextEntry {
public:
    class Delegate {
    public:
        virtual ~Delegate() = default;

        virtual void onEditingBegan(EditBox& box) = 0;

        /// The keyboard has closed, in whichever way.
        virtual void onEditingEnded(EditBox& box) = 0;
    };

    /// `background`, if there is one, is stretched over the box.
    explicit EditBox(Size size, Node* background = nullptr);

    /// Not owned. It must last for as long as the box is in a scene.
    void setDelegate(Delegate* delegate) { delegate_ = delegate; }

    /// Whether every letter that is typed becomes a capital.
    void setCapitalises(bool capitalises) { capitalises_ = capitalises; }

protected:
    std::string accepted(std::string typed) const override;
    void onEditingChanged() override;
    void onResized() override;
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    void scrollToCaret();

    Node* background_;
    Delegate* delegate_ = nullptr;
    bool capitalises_ = false;
    float scrolled_ = 0; ///< How much of the text is above the box.
};

} // namespace stage
