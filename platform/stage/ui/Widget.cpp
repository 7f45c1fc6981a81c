/*
 * Turns raw touches into highlights, phases and clicks, and works out a size from the parent, the
 * content or a stored value. Each touch goes first to the widget and those around it through
 * `propagate`, which may abandon the press, and only then to the touch callback and the click. The
 * flags `held_` and `abandoned_` carry one press from its beginning to its end, or to the widget's
 * exit.
 */
#include "platform/stage/ui/Widget.hpp"

namespace stage {

Widget::Widget() {
    setAnchor(anchor::Middle);
    Node::setCascadesColor(true);
    Node::setCascadesOpacity(true);
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    if (std::exchange(bright_, bright) != bright) {
        onStateChanged();
    }
}

void Widget::setHighlighted(bool highlighted) {
    if (std::exchange(highlighted_, highlighted) != highlighted) {
        onStateChanged();
    }
}

Size Widget::contentSize() const {
    // The fraction wins over fitting the content, but counts only under a parent. In a parent of
    // 200 by 100, a fraction of (0.5, 1) gives 100 by 100.
    if (sizeFraction_ && parent() != nullptr) {
        return parent()->contentSize().scaled(*sizeFraction_);
    }
    return fitsContent_ ? naturalSize().value_or(Node::contentSize()) : Node::contentSize();
}

void Widget::setContentSize(Size size) {
    // While a fraction is set, `contentSize` ignores the stored size, so it has to go before
    // anyone is told of the new one.
    sizeFraction_.reset();
    Node::setContentSize(size);
    onResized();
}

void Widget::setSizeFraction(std::optional<Vec2> fraction) {
    sizeFraction_ = fraction;
    announceSize();
}

void Widget::setFitsContent(bool fits) {
    fitsContent_ = fits;
    announceSize();
}

void Widget::announceSize() {
    // Stores the same size again. The call names `Node` because the override here would clear the
    // fraction.
    Node::setContentSize(Node::contentSize());
    onResized();
}

void Widget::onParentResized() {
    if (sizeFraction_) {
        announceSize();
    }
}

void Widget::setTouchable(bool touchable) {
    touchable_ = touchable;
    // The listener is made once and then stays. Switching touches off works through `isUsable`,
    // which refuses them.
    if (!touchable || listener_ != nullptr) {
        return;
    }
    listener_ = make<TouchListener>();
    listener_->swallows = swallows_;
    // The temporary `Ref` keeps the widget alive until the handler returns, even if a callback
    // removes it.
    listener_->began = [this](const Touch& touch) { return Ref(this)->onTouchBegan(touch); };
    listener_->moved = [this](const Touch& touch) { Ref(this)->onTouchMoved(touch); };
    listener_->ended = [this](const Touch& touch) { Ref(this)->onTouchEnded(touch); };
    listener_->cancelled = [this](const Touch& touch) { Ref(this)->onTouchCancelled(touch); };
    addListener(listener_);
}

void Widget::setSwallowsTouches(bool swallows) {
    swallows_ = swallows;
    if (listener_ != nullptr) {
        listener_->swallows = swallows;
    }
}

bool Widget::hitTest(Vec2 location) const {
    return contentRect().contains(fromWorld(location));
}

void Widget::abandonPress() {
    abandoned_ = true;
    setHighlighted(false);
}

void Widget::onExit() {
    // The end of the touch may never come here, and a list must not be left waiting for it.
    if (std::exchange(held_, false)) {
        abandonPress();
        propagate(TouchPhase::Cancelled, {});
    }
    Node::onExit();
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!takesTouchAt(touch.location)) {
        return false;
    }
    held_ = true;
    // Cleared before the news goes out, for a widget around this one may call `abandonPress` while
    // it hears `Began`. The highlight then stays off.
    abandoned_ = false;
    propagate(TouchPhase::Began, touch);
    setHighlighted(!abandoned_);
    report(TouchPhase::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    propagate(TouchPhase::Moved, touch);
    setHighlighted(!abandoned_ && takesTouchAt(touch.location));
    report(TouchPhase::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    // Cleared before any callback runs, so that a callback which removes the widget does not make
    // `onExit` cancel a touch that has ended.
    held_ = false;
    propagate(TouchPhase::Ended, touch);
    // A widget that drifts away from under a resting finger is still pressed.
    const bool onIt = touch.delta() == Vec2{} ? highlighted_ : takesTouchAt(touch.location);
    // Settled before the highlight is cleared and the phase reported. A listener that disables the
    // widget on `Ended` therefore still gets its click.
    const bool clicked = onIt && !abandoned_ && isUsable();
    setHighlighted(false);
    report(clicked ? TouchPhase::Ended : TouchPhase::Cancelled);
    if (const ClickCallback callback = clickCallback_; clicked && callback) {
        callback(*this);
    }
}

void Widget::onTouchCancelled(const Touch& touch) {
    held_ = false;
    propagate(TouchPhase::Cancelled, touch);
    setHighlighted(false);
    report(TouchPhase::Cancelled);
}

bool Widget::isUsable() const {
    for (const Node* node = this; node != nullptr; node = node->parent()) {
        if (const auto* widget = dynamic_cast<const Widget*>(node); widget != nullptr && !widget->enabled_) {
            return false;
        }
    }
    return touchable_ && isShown();
}

bool Widget::takesTouchAt(Vec2 location) const {
    // Starts at the parent, so the widget's own clipping plays no part.
    for (const Node* above = parent(); above != nullptr; above = above->parent()) {
        if (above->clipsAway(location)) {
            return false;
        }
    }
    return isUsable() && hitTest(location);
}

void Widget::propagate(TouchPhase phase, const Touch& touch) {
    for (Node* node = this; node != nullptr; node = node->parent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            widget->onTouchWithin(*this, phase, touch);
            // Tested after the call, so a widget that does not propagate still hears its own
            // touches. Nodes that are not widgets are passed over.
            if (!widget->propagates_) {
                return;
            }
        }
    }
}

void Widget::report(TouchPhase phase) {
    if (const TouchCallback callback = touchCallback_) {
        callback(*this, phase);
    }
}

void Widget::copyWidgetFrom(const Widget& other) {
    setName(other.name());
    setTag(other.tag());
    setZOrder(other.zOrder());
    setPosition(other.position());
    setAnchor(other.anchor());
    setScale(other.scale());
    setRotation(other.rotation());
    setVisible(other.isVisible());
    setColor(other.color());
    setOpacity(other.opacity());
    setCascadesColor(other.cascadesColor());
    setCascadesOpacity(other.cascadesOpacity());

    // The order matters: setting a size drops the fraction, so the fraction comes after it. The
    // stored size is copied, not the computed one.
    setContentSize(other.Node::contentSize());
    setSizeFraction(other.sizeFraction_);
    setFitsContent(other.fitsContent_);
    setEnabled(other.enabled_);
    // Has to follow `setEnabled`, which overwrites the brightness. Otherwise a disabled widget
    // made to look bright would be copied as a dim one.
    setBright(other.bright_);
    setTouchable(other.touchable_);
    setSwallowsTouches(other.swallows_);
    propagates_ = other.propagates_;
    touchCallback_ = other.touchCallback_;
    clickCallback_ = other.clickCallback_;
}

} // namespace stage
