#pragma once

#include "platform/stage/render/NineSlice.hpp"
#include "platform/stage/text/Label.hpp"
#include "platform/stage/ui/Widget.hpp"

#include <array>

namespace stage {

/// A picture for each look, and a title in the middle. Its text is the title's.
///
/// Without a picture of its own, the pressed look is the normal one zoomed, and the disabled look (that of a
/// button which is not bright) the normal one in grey. The parts exist once `init` has run.
class Button : public Widget, public Textual {
public:
    enum class Look { Normal, Pressed, Disabled };
    static constexpr std::array Looks{Look::Normal, Look::Pressed, Look::Disabled};

    bool init() override;

    Look look() const;

    /// Null takes the picture away. The normal one gives the button its natural size.
    void setPicture(Look look, SpriteFrame* frame);
    bool hasPicture(Look look) const { return image(look).frame() != nullptr; }

    /// The node that shows the picture, always as large as the button.
    NineSlice& image(Look look) const { return *images_[static_cast<std::size_t>(look)]; }

    /// A sliced button has the size that was set, and stretches the middle of its pictures to it.
    void setSliced(bool sliced);
    bool isSliced() const { return image(Look::Normal).isSliced(); }

    Label& title() const { return *title_; }
    const std::string& text() const override { return title_->text(); }
    void setText(std::string_view text) override { title_->setText(text); }

    /// By how much of its size it grows when pressed.
    void setZoom(float zoom) { zoom_ = zoom; }
    float zoom() const { return zoom_; }

    /// When set, it always zooms, and takes a moment to.
    void setAnimatesPress(bool animates) { animatesPress_ = animates; }
    bool animatesPress() const { return animatesPress_; }

    /// A new button of the same class with the same properties, and no children.
    Button* clone() const;

protected:
    /// The protected part that covers the button, under all others, and holds the images and the title as its
    /// own protected parts. Zooming scales it.
    Widget& face() const { return *face_; }

    /// Called by `init`, once for each look.
    virtual NineSlice* makeImage() const;

    /// Makes one image visible and sets the zoom. Called whenever the look or a picture has changed, but not
    /// by `init`.
    virtual void showLook(Look look);

    /// The two halves of `clone`. `other` is of the class that `makeBlank` makes.
    virtual Button* makeBlank() const;
    virtual void copyFrom(const Button& other);

    void onStateChanged() override;
    void onResized() override;
    std::optional<Size> naturalSize() const override;

private:
    Widget* face_ = nullptr;
    std::array<NineSlice*, Looks.size()> images_{};
    Label* title_ = nullptr;
    float zoom_ = 0.1f;
    bool animatesPress_ = false;
};

} // namespace stage
