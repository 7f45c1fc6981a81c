/*
 * Tells the layout reader which loader to use for each class name that a layout file can contain.
 * The aliases pair a game class with the loader that suits its kind, such as a layer, a plain node
 * or a button, and registerLoaders hands one loader per name to the reader. onLaunch calls it
 * before any scene is made, because a layout can be built from these names only once they are
 * registered.
 */
#include "Classes/App/GameApplication.hpp"
#include "Classes/Game/Popup/DailyGift/DailyGift.hpp"
#include "Classes/Game/Popup/DailyGift/GiftCell.hpp"
#include "Classes/Game/Popup/DailyTask/DailyTask.hpp"
#include "Classes/Game/Popup/DailyTask/Task.hpp"
#include "Classes/Game/Popup/PopupConfirm/PopupConfirm.hpp"
#include "Classes/Game/Popup/PopupConfirm/PopupConfirmExit.hpp"
#include "Classes/Game/Popup/PopupConfirmReward/PopupConfirmReward.hpp"
#include "Classes/Game/Popup/PopupWaitting/PopupWaitting.hpp"
#include "Classes/Game/Popup/Settings/Settings.hpp"
#include "Classes/Game/Popup/Shop/Shop.hpp"
#include "Classes/Game/Popup/Shop/ShopRows.hpp"
#include "Classes/Game/Popup/Tutorial/Tutorial.hpp"
#include "Classes/Game/Popup/Tutorial/TutorialRows.hpp"
#include "Classes/Game/Scene/GameSceneTutorial/GameSceneTutorial.hpp"
#include "Classes/Game/Scene/MainScene/MSComponents/MainComponenets/MainComponents.hpp"
#include "Classes/Game/Scene/MainScene/MSComponents/Spin/Spin.hpp"
#include "Classes/Game/Scene/MainScene/MSComponents/Tournaments/Tournaments.hpp"
#include "Classes/Game/Scene/MainScene/MainScene.hpp"
#include "Classes/Game/Service/Language/MultilingualWidgets.hpp"
#include "platform/stage/layout/LayoutReader.hpp"
#include "qo/kivo/GenericLoader.hpp"
#include "qo/kivo/UiLoaders.hpp"

namespace dizazavaz {

// Base is the loader that this one builds on. The default, the layer loader, serves the screens
// and popups. Rows and cells have to name another: ShopCoins takes NodeLoader, and Gift0 takes
// UiButtonLoader. T needs a static create, which LayoutClass supplies through Creatable.
template <class T, class Base = stage::LayerLoader>
using LayoutFileLoader = qo::GenericLoader<T, Base>;

using GameSceneLoader = LayoutFileLoader<GameScene>;
using GameSceneTutorialLoader = LayoutFileLoader<GameSceneTutorial>;
using MainSceneLoader = LayoutFileLoader<MainScene>;
using PopupConfirmLoader = LayoutFileLoader<PopupConfirm>;
using PopupConfirmExitLoader = LayoutFileLoader<PopupConfirmExit>;
using PopupConfirmRewardLoader = LayoutFileLoader<PopupConfirmReward>;
using MainComponentsLoader = LayoutFileLoader<MainComponents>;
using SettingsLoader = LayoutFileLoader<Settings>;
using PopupWaittingLoader = LayoutFileLoader<PopupWaitting>;
using SpinLoader = LayoutFileLoader<Spin>;
using DailyGiftLoader = LayoutFileLoader<DailyGift>;
using DailyTaskLoader = LayoutFileLoader<DailyTask>;
using ShopLoader = LayoutFileLoader<Shop>;
using ShopCoinsLoader = LayoutFileLoader<ShopCoins, stage::NodeLoader>;
using ShopCardsLoader = LayoutFileLoader<ShopCards, stage::NodeLoader>;
using ShopKeysLoader = LayoutFileLoader<ShopKeys, stage::NodeLoader>;
using TaskLoader = LayoutFileLoader<Task, stage::NodeLoader>;
using Gift0Loader = LayoutFileLoader<Gift0, qo::UiButtonLoader>;
using Gift1Loader = LayoutFileLoader<Gift1, qo::UiButtonLoader>;
using TutorialLoader = LayoutFileLoader<Tutorial>;
using TutorialCardsRankLoader = LayoutFileLoader<TutorialCardsRank, stage::NodeLoader>;
using TutorialRaiseRuleLoader = LayoutFileLoader<TutorialRaiseRule, stage::NodeLoader>;
using TournamentsLoader = LayoutFileLoader<Tournaments>;

} // namespace dizazavaz

// Registers every entry of one table. To add a layout class, include its header, give it a loader
// here and enter it under the name that the layout files use. That name is plain text which the
// compiler cannot check against the files, and it need not equal the C++ name: ShopCoins is
// registered as "shop_coins".
void GameApplication::registerLoaders() {
    using namespace dizazavaz;
    // The element type is the common base pointer, so that loaders of unrelated classes fit in one
    // array. The array lasts only for this call, and nothing here deletes the loaders. The entries
    // that begin with KV use the qo loaders as they are, with no game class behind them.
    const std::pair<const char*, stage::NodeLoader*> loaders[] = {
        {"GameScene", GameSceneLoader::loader()},
        {"GameSceneTutorial", GameSceneTutorialLoader::loader()},
        {"MainScene", MainSceneLoader::loader()},
        {"PopupConfirm", PopupConfirmLoader::loader()},
        {"PopupConfirmExit", PopupConfirmExitLoader::loader()},
        {"PopupConfirmReward", PopupConfirmRewardLoader::loader()},
        {"MainComponents", MainComponentsLoader::loader()},
        {"Settings", SettingsLoader::loader()},
        {"PopupWaitting", PopupWaittingLoader::loader()},
        {"Spin", SpinLoader::loader()},
        {"DailyGift", DailyGiftLoader::loader()},
        {"DailyTask", DailyTaskLoader::loader()},
        {"Shop", ShopLoader::loader()},
        {"shop_coins", ShopCoinsLoader::loader()},
        {"shop_cards", ShopCardsLoader::loader()},
        {"shop_keys", ShopKeysLoader::loader()},
        {"Task", TaskLoader::loader()},
        {"Gift0", Gift0Loader::loader()},
        {"Gift1", Gift1Loader::loader()},
        {"Tutorial", TutorialLoader::loader()},
        {"TutorialCardsRank", TutorialCardsRankLoader::loader()},
        {"TutorialRaiseRule", TutorialRaiseRuleLoader::loader()},
        {"Tournaments", TournamentsLoader::loader()},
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
    // Each name occurs once in the table, so the order of the entries does not matter.
    for (const auto& [name, loader] : loaders) {
        stage::LayoutReader::current().registerLoader(name, loader);
    }
}
