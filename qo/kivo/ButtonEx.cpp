#include "qo/kivo/ButtonEx.hpp"

#include "platform/stage/action/Actions.hpp"
#include "platform/stage/base/Log.hpp"
#include "qo/core/ScopeGuard.hpp"

namespace qo::detail {

using stage::Touch;

ButtonEx* ButtonEx::create(std::string_view normal, std::string_view pressed, std::string_view disabled,
                           TextureKind kind) {
    ButtonEx* button = create();
    for (const auto& [look, name] :
         {std::pair(Look::Normal, normal), {Look::Pressed, pressed}, {Look::Disabled, disabled}}) {
        if (!name.empty()) {
            button->setPicture(look, kind == TextureKind::File
                                         ? stage::SpriteFrame::ofFile(name)
                                         : stage::SpriteFrameCache::current().get(name));
        }
    }
    button->setSliced(true);
    return button;
}

const ButtonEx::HitTester& ButtonEx::getDefaultHitTester() {
    static const HitTester tester = [](const Touch& touch, const Node& node) {
        return node.contentRect().contains(node.fromWorld(touch.location));
    };
    return tester;
}

bool ButtonEx::init() {
    if (!Button::init()) {
        return false;
    }
    actionNode_ = stage::make<Node>();
    actionNode_->setVisible(false);
    face().addProtectedChild(actionNode_);
    keepChildrenIn(&face());
    return true;
}

void ButtonEx::onExit() {
    Button::onExit();
    // Removal stops the zoom wherever it is, and a click often removes the button.
    showLook(look());
}

void ButtonEx::setSaturation(float saturation) {
    if (std::exchange(saturation_, saturation) != saturation) {
        if (isBright()) {
            getRendererNormal().setSaturation(saturation);
        }
        getRendererClicked().setSaturation(saturation);
    }
}

void ButtonEx::setBrightness(float brightness) {
    if (std::exchange(brightness_, brightness) != brightness) {
        getRendererNormal().setBrightness(brightness);
        getRendererClicked().setBrightness(brightness);
    }
}

void ButtonEx::setCascadesColor(bool cascades) {
    Button::setCascadesColor(cascades);
    face().setCascadesColor(cascades);
}

void ButtonEx::setCascadesOpacity(bool cascades) {
    Button::setCascadesOpacity(cascades);
    face().setCascadesOpacity(cascades);
}

void ButtonEx::copyFrom(const Button& other) {
    Button::copyFrom(other);
    zoomingDuration_ = static_cast<const ButtonEx&>(other).zoomingDuration_;
}

void ButtonEx::showLook(Look look) {
    const Look pictured = hasPicture(look) ? look : Look::Normal;
    for (const Look each : Looks) {
        image(each).setVisible(each == pictured);
    }
    getRendererNormal().setSaturation(look == Look::Disabled ? 0 : saturation_);

    const float scale = look == Look::Pressed ? 1 + zoom() : 1;
    actionNode_->stopAllActions();
    if (animatesPress() && look != Look::Disabled && isRunning()) {
        actionNode_->runAction(stage::act::on(&face(), stage::act::scaleTo(zoomingDuration_, scale)));
    } else {
        face().setScale(scale);
    }
}

void ButtonEx::callOn(stage::TouchPhase phase, PhaseCallback callback) {
    setTouchCallback([phase, callback = std::move(callback)](Widget& sender, stage::TouchPhase actual) {
        if (const Touch* touch = static_cast<ButtonEx&>(sender).currentTouch_;
            touch != nullptr && actual == phase) {
            callback(*touch);
        }
    });
}

template <class Handler>
auto ButtonEx::handle(const Touch& touch, Handler handler) {
    const stage::Ref<ButtonEx> self(this);
    stage::check(std::exchange(currentTouch_, &touch) == nullptr);
    const core::ScopeGuard forget([this] { currentTouch_ = nullptr; });
    return handler();
}

bool ButtonEx::onTouchBegan(const Touch& touch) {
    return handle(touch, [&] { return Button::onTouchBegan(touch); });
}

void ButtonEx::onTouchMoved(const Touch& touch) {
    if (touch.delta() != stage::Vec2{}) {
        handle(touch, [&] { Button::onTouchMoved(touch); });
    }
}

void ButtonEx::onTouchEnded(const Touch& touch) {
    handle(touch, [&] { Button::onTouchEnded(touch); });
}

} // namespace qo::detail
