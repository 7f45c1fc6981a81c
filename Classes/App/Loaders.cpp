#include "Classes/App/GameApplication.hpp"
#include "Classes/Game/Popup/PopupConfirm/PopupConfirm.hpp"
#include "Classes/Game/Popup/PopupConfirm/PopupConfirmExit.hpp"
#include "Classes/Game/Popup/PopupConfirmReward/PopupConfirmReward.hpp"
#include "Classes/Game/Popup/PopupWaitting/PopupWaitting.hpp"
#include "Classes/Game/Service/Language/MultilingualWidgets.hpp"
#include "platform/stage/layout/LayoutReader.hpp"
#include "qo/kivo/GenericLoader.hpp"
#include "qo/kivo/UiLoaders.hpp"

namespace dizazavaz {

template <class T, class Base = stage::LayerLoader>
using LayoutFileLoader = qo::GenericLoader<T, Base>;

using PopupConfirmLoader = LayoutFileLoader<PopupConfirm>;
using PopupConfirmExitLoader = LayoutFileLoader<PopupConfirmExit>;
using PopupConfirmRewardLoader = LayoutFileLoader<PopupConfirmReward>;
using PopupWaittingLoader = LayoutFileLoader<PopupWaitting>;

} // namespace dizazavaz

void GameApplication::registerLoaders() {
    using namespace dizazavaz;
    const std::pair<const char*, stage::NodeLoader*> loaders[] = {
        {"PopupConfirm", PopupConfirmLoader::loader()},
        {"PopupConfirmExit", PopupConfirmExitLoader::loader()},
        {"PopupConfirmReward", PopupConfirmRewardLoader::loader()},
        {"PopupWaitting", PopupWaittingLoader::loader()},
        {"MultilingualButton", LayoutFileLoader<MultilingualButton, qo::UiButtonLoader>::loader()},
        {"MultilingualLabel", LayoutFileLoader<MultilingualLabel, stage::LabelLoader>::loader()},
        {"MultilingualText", LayoutFileLoader<MultilingualText, qo::UiTextLoader>::loader()},
        {"ButtonEx", qo::GenericLoader<qo::detail::ButtonEx, qo::UiButtonLoader>::loader()},
        {"KVButton", qo::UiButtonLoader::loader()},
        {"KVLayout", qo::UiLayoutLoader::loader()},
        {"KVText", qo::UiTextLoader::loader()},
        {"KVWidget", qo::UiWidgetLoader::loader()},
        {"KVSkeletonAnimation", qo::SkeletonAnimationLoader::loader()},
        {"KVSpriteWithHsv", qo::SpriteWithHsvLoader::loader()},
        {"KVClippingRectangleNode", qo::ClippingRectangleNodeLoader::loader()},
    };
    for (const auto& [name, loader] : loaders) {
        stage::LayoutReader::current().registerLoader(name, loader);
    }
}
