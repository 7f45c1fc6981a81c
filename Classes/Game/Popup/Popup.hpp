#pragma once

#include "Classes/Game/Common/LayoutClass.hpp"
#include "Classes/Game/Common/Taps.hpp"
#include "platform/stage/scene/Layer.hpp"

namespace stage {
class Widget;
}

namespace dizazavaz {

/// The local z-orders at which openers add the popups.
namespace popup_z {
inline constexpr int MessageBox = 13;
inline constexpr int Shop = 13;
inline constexpr int Settings = 14;
inline constexpr int Rules = 15;
inline constexpr int DailyGift = 16;
inline constexpr int DailyTask = 17;
} // namespace popup_z

/// The frame of every popup: a layer over its opener that has the keys while it is shown, and that any key
/// closes. It takes taps once it has been seen for a moment. A popup class is
/// `class Shop : public Creatable<Shop, Popup>`.
class Popup : public Bound<stage::Layer>, public Entrance {
public:
    using Callback = std::function<void()>;

    Popup() { setKeyboardEnabled(true); }

    /// Pauses `opener` and adds the popup, whose callbacks must resume it. A null popup, whose layout has
    /// been reported, changes nothing.
    static void showPausing(stage::Node& opener, Popup* popup, int zOrder);

    /// Adds the popup over `opener`. A null popup changes nothing.
    static void showOver(stage::Node& opener, Popup* popup, int zOrder);

    void close() { removeFromParent(); }

    void onEnter() override;
    void onExit() override;

protected:
    /// Runs as the popup leaves the scene, for whatever reason.
    virtual void onClosed() {}

    /// Runs when a key is about to close the popup.
    virtual void onBack() {}

    /// Runs a copy, if there is anything to run: the callback may replace itself.
    static void run(Callback callback);

    static void wire(stage::Widget* widget, Callback action,
                     std::source_location where = std::source_location::current()) {
        wireTap(widget, std::move(action), TapSound::Click, where);
    }

private:
    void onKeyReleased(stage::KeyEvent& event) final;
};

} // namespace dizazavaz
