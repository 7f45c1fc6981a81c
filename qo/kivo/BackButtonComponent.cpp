#include "qo/kivo/BackButtonComponent.hpp"

#include "platform/stage/base/Log.hpp"

namespace qo {

void BackButtonComponent::onAdd() {
    stage::check(listener_ == nullptr);
    // The listener has its own copy, since the callback may remove this component.
    auto* listener = stage::make<stage::KeyListener>([callback = callback_](stage::KeyEvent& event) {
        if (event.code == stage::KeyCode::Back) {
            event.stopPropagation();
            callback();
        }
    });
    owner()->addListener(listener);
    listener_ = make_unique_listener(listener);
}

} // namespace qo
