#include "Classes/Game/Popup/AppRate/RatingDialog.hpp"

#include "Classes/Game/Common/Sounds.hpp"
#include "platform/stage/render/ColorLayer.hpp"
#include "platform/stage/scene/Screen.hpp"
#include "qo/kivo/BackButtonComponent.hpp"
#include "qo/kivo/UiWidgetCallback.hpp"

namespace dizazavaz {
namespace {

constexpr std::uint8_t ShadeOpacity = 100;
constexpr int ShadeZOrder = -1;

} // namespace

bool RatingDialog::init() {
    if (!Dialog::init()) {
        return false;
    }
    addDialogWillShowCallback([this](Dialog&) {
        getContainer()->addChild(stage::make<stage::ColorLayer>(stage::color::Black.withAlpha(ShadeOpacity)),
                                 ShadeZOrder);
        setPosition(stage::visibleSize().center());
    });
    addComponent(qo::BackButtonComponent::create([this] { onBackButtonPressed(); }));
    return true;
}

stage::Selector RatingDialog::onClick(std::function<void()> action) {
    qo::detail::UiWidgetCallback::getInstance().setActiveClickCallback([action = std::move(action)](Widget&) {
        common::playAudioClicked();
        action();
    });
    return qo::detail::DummyRef::dummyFunction;
}

void RatingDialog::onBackButtonPressed() {
    common::playAudioClicked();
    hide();
}

} // namespace dizazavaz
