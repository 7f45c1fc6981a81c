#pragma once

#include <functional>
#include <source_location>

namespace stage {
class Node;
class TouchListener;
class Widget;
} // namespace stage

namespace dizazavaz {

/// A screen, a popup or a dialog, as far as taps go: it takes them only from the end of its entrance to the
/// start of its exit, and so does everything in it that is not an `Entrance` of its own. A finger that taps
/// twice where the next thing is coming would otherwise answer it unseen.
class Entrance {
public:
    virtual ~Entrance() = default;

    bool takesTaps() const { return takesTaps_; }

protected:
    /// Refuses taps for `seconds` of `self`'s own time, from now.
    void enterFor(stage::Node& self, float seconds);

    /// Refuses taps until `entered`: it is on its way, out or in.
    void leave(stage::Node& self);
    void entered(stage::Node& self);

private:
    bool takesTaps_ = true;
};

/// Most taps are heard as the click; a few make a sound of their own, or none.
enum class TapSound { Click, None };

/// The one way to wire a tap. On a tap, unless the `Entrance` nearest around the widget is entering or
/// leaving, plays the click and runs `action`. A missing widget is reported at the caller's line.
void wireTap(stage::Widget* widget, std::function<void()> action, TapSound sound = TapSound::Click,
             std::source_location where = std::source_location::current());

/// The same, for a widget that the layout reader wires: what to set as its click.
std::function<void(stage::Widget&)> onTap(std::function<void()> action, TapSound sound = TapSound::Click);

/// Whether a tap on the node would be taken.
bool takesTaps(const stage::Node& node);

/// The same guard for touches that a node follows itself, as a swipe: adds the listener to `owner`, and
/// a touch begins only while `owner` would take a tap. One that has begun ends only if it still would;
/// otherwise it is cancelled, for a finger that was down as the node began to leave.
void listenToTouches(stage::Node& owner, stage::TouchListener* listener);

} // namespace dizazavaz
