/*
 * Gives large popups their shared ways out and their place on the screen.
 */
#include "Classes/Game/Popup/Shared/Panel.hpp"

#include "platform/stage/scene/Screen.hpp"
#include "platform/stage/ui/Widget.hpp"

namespace dizazavaz {
namespace {

constexpr float CentredHeight = 0.44f;

} // namespace

void Panel::configResumeBackground(stage::Widget* shade, const Callback& afterwards) {
    for (stage::Widget* widget : {shade, descendant<stage::Widget>("btn_close")}) {
        // The handler keeps its own copy of `afterwards`, since it runs long after this call has
        // returned. The popup is told to close before the callback runs.
        wire(widget, [this, afterwards] {
            close();
            run(afterwards);
        });
    }
}

void Panel::configPosition(stage::Node& body) {
    const auto [width, height] = stage::visibleSize();
    body.setPosition({width / 2, CentredHeight * height});
}

} // namespace dizazavaz
