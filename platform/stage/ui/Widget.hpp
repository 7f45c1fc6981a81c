#pragma once

#include "platform/stage/scene/Node.hpp"

namespace stage {

/// A touch that is lifted off the widget, or that turned into a list's drag, is `Cancelled` and not `Ended`.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A node that can be pressed. It is anchored at its middle, and hands its colour and opacity down.
///
/// It takes a touch only while it is touchable, enabled and shown, inside no disabled widget, and not clipped
/// away at that point. A listener may remove the widget or replace itself.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget& sender, TouchPhase phase)>;
    using ClickCallback = std::function<void(Widget& sender)>;

    Widget();

    // State

    /// Sets the brightness too. For a disabled widget that looks usable, call `setBright` afterwards.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    /// Only a matter of looks: a widget that is not bright still takes touches.
    void setBright(bool bright);
    bool isBright() const { return bright_; }

    /// On while a finger presses the widget.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }

    // Size

    Size contentSize() const override;
    void setContentSize(Size size) override;

    /// Makes the size follow the parent's, until `setContentSize`. For the position there is
    /// `setNormalizedPosition`.
    void setSizeFraction(std::optional<Vec2> fraction);
    std::optional<Vec2> sizeFraction() const { return sizeFraction_; }

    /// Whether a widget with a picture or a text takes its size from that, whatever size was set. On at
    /// first.
    void setFitsContent(bool fits);
    bool fitsContent() const { return fitsContent_; }

    // Touches

    /// Off at first, except for buttons, lists and entries.
    void setTouchable(bool touchable);
    bool isTouchable() const { return touchable_; }

    /// Whether its touches are kept from whatever lies beneath. On at first.
    void setSwallowsTouches(bool swallows);
    bool swallowsTouches() const { return swallows_; }

    /// Whether the widgets around it learn of its touches, which lets a list scroll from a row. On at first.
    void setPropagatesTouches(bool propagates) { propagates_ = propagates; }
    bool propagatesTouches() const { return propagates_; }

    /// There is one of each. The click follows the phase `Ended`.
    void setTouchCallback(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void setClickCallback(ClickCallback callback) { clickCallback_ = std::move(callback); }

    /// Whether a point of the world is on the widget.
    virtual bool hitTest(Vec2 location) const;

    /// Whether it would claim a touch there, if nothing above it swallows that.
    bool takesTouchAt(Vec2 location) const;

    /// The touch in progress can no longer end in a click.
    void abandonPress();

    void onExit() override;

protected:
    /// These run the callbacks. The widget outlives each call, also when a callback removes it.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);

    /// Hears the touches of this widget, and those that propagate from a `pressed` one inside it, before the
    /// callbacks do. A touch on a widget that does not swallow may be heard twice.
    virtual void onTouchWithin(Widget& /*pressed*/, TouchPhase /*phase*/, const Touch& /*touch*/) {}

    /// Called after a change of brightness or highlight.
    virtual void onStateChanged() {}

    /// Called after the size, or the way of finding it, was set.
    virtual void onResized() {}

    /// The size of the picture or text, for `fitsContent`.
    virtual std::optional<Size> naturalSize() const { return std::nullopt; }

    /// Tells the widget and its children that `contentSize` may have changed.
    void announceSize();

    /// Takes the placement, appearance, state and callbacks of `other`, and not its children.
    void copyWidgetFrom(const Widget& other);

    void onParentResized() override;

private:
    bool isUsable() const;
    void propagate(TouchPhase phase, const Touch& touch);
    void report(TouchPhase phase);

    std::optional<Vec2> sizeFraction_;
    bool fitsContent_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool touchable_ = false;
    bool swallows_ = true;
    bool propagates_ = true;
    bool held_ = false;
    bool abandoned_ = false;
    Ref<TouchListener> listener_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
};

} // namespace stage
