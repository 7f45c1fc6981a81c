/*
 * Builds a button from a face that holds one image for each look and a title, and shows the look
 * that follows from the widget's state. A change of state or of a picture ends in `showLook`,
 * which picks the image, the grey and the zoom. Cloning makes a blank button and then copies the
 * properties into it, without the children.
 */
#include "platform/stage/ui/Button.hpp"

#include "platform/stage/action/Actions.hpp"
#include "platform/stage/render/ProgramCache.hpp"

#include <limits>

namespace stage {
namespace {

constexpr int FaceZOrder = std::numeric_limits<int>::min();
constexpr int ImageZOrder = -2;
constexpr int TitleZOrder = -1;
constexpr float ZoomSeconds = 0.05f;

} // namespace

bool Button::init() {
    face_ = make<Widget>();
    face_->setFitsContent(false);
    face_->setSwallowsTouches(false);
    face_->setSizeFraction(Vec2{1, 1});
    face_->setNormalizedPosition(anchor::Middle);
    addProtectedChild(face_, FaceZOrder);

    for (NineSlice*& image : images_) {
        image = makeImage();
        image->setSliced(false);
        image->setNormalizedPosition(anchor::Middle);
        face_->addProtectedChild(image, ImageZOrder);
    }

    title_ = make<Label>();
    title_->setAlign(TextAlign::Center);
    title_->setVerticalAlign(VerticalAlign::Center);
    title_->setNormalizedPosition(anchor::Middle);
    face_->addProtectedChild(title_, TitleZOrder);

    setTouchable(true);
    return true;
}

// Disabled wins over pressed: a button that is not bright shows no press, even while it is
// highlighted.
Button::Look Button::look() const {
    if (!isBright()) {
        return Look::Disabled;
    }
    return isHighlighted() ? Look::Pressed : Look::Normal;
}

void Button::setPicture(Look look, SpriteFrame* frame) {
    image(look).setFrame(frame);
    announceSize();
    onStateChanged();
}

void Button::setSliced(bool sliced) {
    for (NineSlice* image : images_) {
        image->setSliced(sliced);
    }
    announceSize();
}

// The copying uses the title and the images at once, so `makeBlank` must return a button whose
// `init` has run. A subclass with properties of its own has to override both halves.
Button* Button::clone() const {
    Button* copy = makeBlank();
    copy->copyFrom(*this);
    return copy;
}

NineSlice* Button::makeImage() const {
    return make<NineSlice>();
}

void Button::showLook(Look look) {
    const Look pictured = hasPicture(look) ? look : Look::Normal;
    for (const Look each : Looks) {
        image(each).setVisible(each == pictured);
    }
    // The grey goes on the normal image even when the disabled look has a picture. That does not
    // show, as the normal image is then hidden. Any other look takes the grey off again.
    image(Look::Normal).setMaterial(look == Look::Disabled ? &ProgramCache::current().greyScale() : nullptr);

    // With the default zoom of 0.1 the face grows to 1.1. A pressed picture of its own replaces
    // the zoom, unless presses are animated. Scaling the face leaves the button's own scale alone.
    const bool zoomed = look == Look::Pressed && (animatesPress_ || pictured != look);
    const float scale = zoomed ? 1 + zoom_ : 1;
    // A growing action that is still running would go on changing the scale that is set below.
    face_->stopAllActions();
    // A click often pauses or removes the button, which would leave an action unfinished: so only growing is
    // one.
    if (zoomed && animatesPress_) {
        face_->runAction(act::scaleTo(ZoomSeconds, scale));
    } else {
        face_->setScale(scale);
    }
}

Button* Button::makeBlank() const {
    return make<Button>();
}

void Button::copyFrom(const Button& other) {
    // Setting a picture further down shows the current look, which reads these two, so they come
    // first.
    zoom_ = other.zoom_;
    animatesPress_ = other.animatesPress_;
    title_->copyTextFrom(*other.title_);
    title_->setColor(other.title_->color());
    title_->setAnchor(other.title_->anchor());
    setSliced(other.isSliced());
    for (const Look look : Looks) {
        image(look).setInsets(other.image(look).insets());
        setPicture(look, other.image(look).frame());
    }
    copyWidgetFrom(other);
}

void Button::onStateChanged() {
    showLook(look());
}

void Button::onResized() {
    for (NineSlice* image : images_) {
        image->setContentSize(contentSize());
    }
}

std::optional<Size> Button::naturalSize() const {
    // The images are made in order, so once the last one exists they all do. Until then there is
    // no picture to ask for a size.
    if (images_.back() == nullptr || !hasPicture(Look::Normal)) {
        return std::nullopt;
    }
    // The size that was set: the widget's own would ask this function.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    if (isSliced() && Node::contentSize() != Size{}) {
        return std::nullopt;
    }
    return image(Look::Normal).frame()->size();
}

} // namespace stage
