#pragma once

#include "platform/stage/scene/Layer.hpp"
#include "platform/stage/ui/ListView.hpp"
#include "tests/support/game/GameFixture.hpp"

namespace support {

/// The running game with a bare layer for its scene, over which a test opens popups.
class PanelFixture : public GameFixture {
protected:
    /// Launches with these keys in the store.
    void begin(const Keys& keys = {});

    /// Adds the popup and waits until it takes taps.
    template <class Popup>
    Popup& open(Popup* popup) {
        opener->addChild(popup);
        step();
        static_cast<void>(advanceUntil([popup] { return popup->takesTaps(); }, 1));
        return *popup;
    }

    /// A callback that adds `name` to `calls`.
    std::function<void()> note(std::string name);

    /// The text of the topmost node of this name.
    static std::string textOf(std::string_view name);

    /// The nodes of class `T` that are shown, also those scrolled out of view, in drawing order.
    template <class T>
    static std::vector<T*> all() {
        std::vector<T*> found;
        scene().forEachInDrawOrder([&](stage::Node& node) {
            if (auto* typed = dynamic_cast<T*>(&node); typed != nullptr && node.isShown()) {
                found.push_back(typed);
            }
        });
        return found;
    }

    /// Drags the list that is shown until the widget can be reached, and taps it.
    void scrollToAndTap(const stage::Widget& widget);

    /// How many transactions `action` adds to the store's file.
    int commitsOf(const std::function<void()>& action) const;

    /// Whether the sprite shows the cached frame of that name.
    static bool showsFrame(const stage::Node* sprite, std::string_view name);

    stage::Layer* opener = nullptr;
    std::vector<std::string> calls;
};

} // namespace support
