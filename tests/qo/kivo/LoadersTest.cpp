/*
 * Reads small layout files through the registered loaders and checks the nodes they build, by
 * their properties, by touch and by the colours drawn. Each test hands read() the children as
 * JSON; it wraps them in an Owner root, loads the file and adds the root to the scene. The
 * children come back in file order, so tests address them by index.
 */
#include "platform/stage/layout/LayoutReader.hpp"
#include "platform/stage/render/RectClip.hpp"
#include "platform/stage/ui/Layout.hpp"
#include "platform/stage/ui/Text.hpp"
#include "qo/kivo/ButtonEx.hpp"
#include "qo/kivo/GenericLoader.hpp"
#include "qo/kivo/SpineFactory.hpp"
#include "qo/kivo/UiLoaders.hpp"
#include "qo/kivo/UiWidgetCallback.hpp"
#include "tests/support/stage/StageFixture.hpp"

namespace qo {
namespace {

using stage::Color;
using stage::Node;
using stage::Vec2;

struct Owner : stage::Widget, stage::SelectorResolver {
    static Owner* create() { return stage::make<Owner>(); }

    stage::Selector resolveSelector(std::string_view name) override {
        if (name != "onPressed") {
            return {};
        }
        // The real callback travels through the shared active slot, and the returned dummy
        // function just marks the name as resolved. An unknown name returns an empty selector and
        // leaves the slot alone.
        detail::UiWidgetCallback::getInstance().setActiveClickCallback([this](Widget&) { ++presses; });
        return detail::DummyRef::dummyFunction;
    }

    int presses = 0;
};

struct Loaders : support::StageFixture {
    Loaders() {
        auto& reader = stage::LayoutReader::current();
        // The names registered here are the "class" values used in the files. Owner gets the
        // property handling of a widget, but is made by its own create().
        reader.registerLoader("Owner", GenericLoader<Owner, UiWidgetLoader>::loader());
        reader.registerLoader("Plain", NodeV3Loader::loader());
        reader.registerLoader("Widget", UiWidgetLoader::loader());
        reader.registerLoader("Text", UiTextLoader::loader());
        reader.registerLoader("Button", UiButtonLoader::loader());
        reader.registerLoader("Layout", UiLayoutLoader::loader());
        reader.registerLoader("Skeleton", SkeletonAnimationLoader::loader());
        reader.registerLoader("Clip", ClippingRectangleNodeLoader::loader());
        reader.registerLoader("Hsv", SpriteWithHsvLoader::loader());
        // The picture is 20 wide and the atlas frame "half" is 10, so a width tells which of the
        // two was loaded.
        stage::Image({20, 10}, stage::color::Red).savePng(assets.path() / "red.png");
        assets.write("red.atlas",
                     "<plist><dict><key>image</key><string>red.png</string><key>frames</key><dict>"
                     "<key>half</key><string>0 0 10 10</string></dict></dict></plist>");
    }

    void TearDown() override { EXPECT_THAT(log.take(stage::LogLevel::Error), testing::IsEmpty()); }

    /// The children of a root of 480 by 320 points, which is added to the scene.
    Node::List read(const std::string& children) {
        // The text is placed inside the array, so several children are separated by commas and
        // carry no brackets. The same file is overwritten on each call.
        assets.write("file.ccbi",
                     R"({"class": "Owner", "anchorPoint": [0, 0], "contentSize": [480, 320], "children": [)" +
                         children + "]}");
        root = add(stage::LayoutReader::current().read<Owner>("file"));
        return root->children();
    }

    template <class T>
    static T& as(Node* node) {
        // A cast to a reference throws on the wrong type, so a wrongly built node fails the test
        // at once.
        return dynamic_cast<T&>(*node);
    }

    Owner* root = nullptr;
};

TEST_F(Loaders, APropertyThatWaitsForAFlagTakesEffectOnlyAfterIt) {
    // The z order of 5 ends as 0 on the node with the override flag and stays 5 on the one
    // without. The first text has its shadow switched off, so its blur radius must not create one.
    // In the button, the normal picture is refused by its flag, while the disabled one has no flag
    // and is loaded.
    const auto nodes = read(R"(
        {"class": "Plain", "localZOrder": 5, "localZOrderOverridden": true},
        {"class": "Text", "shadowEnabled": false, "shadowBlurRadius": 2},
        {"class": "Text", "string": "x", "overflow": 2, "shadowEnabled": true, "shadowColor": "#010203", "shadowOpacity": 4,
         "shadowOffset": [1, -2], "shadowBlurRadius": 3, "outlineEnabled": true, "outlineOpacity": 9, "outlineSize": 2},
        {"class": "Button", "normalSpriteFrameEnabled": false, "normalSpriteFrame": "red.png",
         "pressedSpriteFrameEnabled": true, "pressedSpriteFrame": {"sheet": "red.atlas", "frame": "half"},
         "disabledSpriteFrame": "red.png"},
        {"class": "Plain", "localZOrder": 5})");

    EXPECT_EQ(nodes[0]->zOrder(), 0);
    EXPECT_EQ(nodes[4]->zOrder(), 5);
    EXPECT_FALSE(as<stage::Text>(nodes[1]).label().ink().shadow);
    const stage::Label& label = as<stage::Text>(nodes[2]).label();
    // "#010203" and the opacity 4 join into the colour {1, 2, 3, 4}. The outline names no colour,
    // so its opacity 9 goes with black.
    EXPECT_EQ(label.ink().shadow, (stage::TextShadow{{1, 2, 3, 4}, {1, -2}, 3}));
    EXPECT_EQ(label.ink().outline, (stage::TextOutline{{0, 0, 0, 9}, 2}));
    EXPECT_EQ(label.format().overflow, stage::Overflow::Shrink);
    using enum stage::Button::Look;
    const auto& button = as<stage::Button>(nodes[3]);
    EXPECT_FALSE(button.hasPicture(Normal));
    EXPECT_EQ(button.image(Pressed).frame()->size().width, 10);
    EXPECT_EQ(button.image(Disabled).frame()->size().width, 20);
}

TEST_F(Loaders, PercentTypesFollowTheParentFromThenOn) {
    // The file gives points, which become shares of the 480 by 320 root: 240 and 80 are 0.5 and
    // 0.25, 120 and 32 are 0.25 and 0.1. At 100 by 100 these give 50 by 25 and the position 25,
    // 10.
    const auto nodes = read(
        R"({"class": "Widget", "contentSize": [240, 80], "sizeType": 1, "position": [120, 32], "positionType": "percent"})");
    root->setContentSize({100, 100});

    EXPECT_EQ(nodes[0]->contentSize(), (stage::Size{50, 25}));
    EXPECT_EQ(nodes[0]->position(), (Vec2{25, 10}));
}

TEST_F(Loaders, ABlockGetsTheCallbackThatItsOwnerResolved) {
    read(
        R"({"class": "Widget", "contentSize": [20, 20], "position": [10, 10], "touchEnabled": true, "block": "onPressed"},
            {"class": "Widget", "contentSize": [20, 20], "position": [50, 10], "touchEnabled": true, "block": "unknown"})");
    tap({10, 10});
    // The second block has no known name. Had the first widget's callback been left in the shared
    // slot, this tap could count as another press.
    tap({50, 10});

    EXPECT_EQ(root->presses, 1);
    EXPECT_FALSE(detail::UiWidgetCallback::getInstance().getActiveClickCallback());
}

TEST_F(Loaders, ClipsBackgroundsAndHuesAreDrawnAsTheFileSays) {
    read(R"({"class": "Clip", "contentSize": [30, 30], "clippingEnabled": true, "children": [
                {"class": "Layout", "contentSize": [90, 90], "backgroundColor": "#0000ff", "backgroundColorOpacity": 128}]},
            {"class": "Hsv", "spriteFrame": "red.png", "position": [100, 100], "contrast": 0})");

    // This point lies within the clip of 30 by 30, where blue at opacity 128 over black gives
    // about 128. The next lies outside it, though within the layout of 90, and stays black.
    EXPECT_THAT(colorAt({20, 20}), isNear({0, 0, 128}));
    EXPECT_THAT(colorAt({40, 20}), isNear(stage::color::Black));
    // With no contrast the channels of red all meet at the middle value, 128.
    EXPECT_THAT(colorAt({100, 100}), isNear({128, 128, 128}));
}

TEST_F(Loaders, SkeletonsShareTheirDataByFileAndScale) {
    assets.write(
        "bones.json",
        R"({"bones": [{"name": "root"}], "slots": [], "skins": {"fine": {}}, "animations": {"wave": {"duration": 1}}})");
    // Left open after its last comma, so that each skeleton adds its own fields and closes the
    // object.
    const std::string start =
        R"({"class": "Skeleton", "dataFile": "bones.json", "atlasFile": "red.atlas", "animationScale": 1, )";
    const auto nodes =
        read(start + R"("animation|animationList": "wave", "skin|skinList": "fine", "loop": true},)" + start +
             R"("animation|animationList": "None", "loop": true})");
    const auto& waving = as<stage::Skeleton>(nodes[0]);
    auto& factory = SpineFactory::getInstance();

    EXPECT_EQ(waving.animationOn(0), "wave");
    EXPECT_EQ(waving.skin(), "fine");
    // "None" stands for no animation, not for one of that name.
    EXPECT_EQ(as<stage::Skeleton>(nodes[1]).animationOn(0), "");
    // A different atlas name still gives the same data, because file and scale match; scale 2
    // gives other data.
    EXPECT_EQ(factory.createAnimation("bones.json", "another.atlas", 1)->data(), waving.data());
    EXPECT_NE(factory.getSkeletonData("bones.json", "red.atlas", 2), waving.data());
    // Once the entry is destroyed, asking for the same file and scale builds new data.
    factory.destroy("bones.json", "red.atlas");
    EXPECT_NE(factory.getSkeletonData("bones.json", "red.atlas", 1), waving.data());
}

} // namespace
} // namespace qo
