#pragma once

#include "platform/stage/ui/Widget.hpp"

namespace qo::detail {

/// Carries a callback from the owner of a layout file, which sets it while it resolves a selector, to the
/// widget whose "block" names that selector.
class UiWidgetCallback {
public:
    using Click = stage::Widget::ClickCallback;
    using Touch = stage::Widget::TouchCallback;

    static UiWidgetCallback& getInstance() {
        static UiWidgetCallback instance;
        return instance;
    }

    void setActiveClickCallback(Click callback) { click_ = std::move(callback); }
    void setActiveTouchCallback(Touch callback) { touch_ = std::move(callback); }
    const Click& getActiveClickCallback() const { return click_; }
    const Touch& getActiveTouchCallback() const { return touch_; }

private:
    Click click_;
    Touch touch_;
};

struct DummyRef {
    /// The selector to answer with after setting an active callback.
    static void dummyFunction(stage::Object* /*sender*/) {}
};

} // namespace qo::detail
