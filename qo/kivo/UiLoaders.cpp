/*
 * Binds the property names of layout files to setters of widgets, texts, buttons and layouts. Each
 * constructor adds its handlers to those of its base class, and createNode() makes the kind of
 * node they work on. Some handlers read back what the widget already holds, and others only store
 * a value in the loader for a later property, so the order of properties matters.
 */
#include "qo/kivo/UiLoaders.hpp"

#include "platform/stage/ui/Button.hpp"
#include "platform/stage/ui/Layout.hpp"
#include "platform/stage/ui/Text.hpp"
#include "qo/kivo/UiWidgetCallback.hpp"

namespace qo {
namespace {

using stage::Button;
using stage::Layout;
using stage::Node;
using stage::Property;
using stage::Text;
using stage::Widget;

bool isPercent(const Property& property) {
    return property.choice<bool>({"absolute", "percent"});
}

// A container side of zero gives a share of 0 instead of a division by zero. In a container of 200
// by 100, the point (50, 25) gives (0.25, 0.25).
stage::Vec2 shareOf(stage::Size whole, float x, float y) {
    return {whole.width != 0 ? x / whole.width : 0, whole.height != 0 ? y / whole.height : 0};
}

// Works from the size the widget has at this moment, so the size has to be set first. With
// "percent", 50 by 30 in a container of 200 by 100 becomes the fraction (0.25, 0.3); with
// "absolute" the fraction is cleared.
void setSizeType(Widget& widget, const Property& property) {
    const auto [width, height] = widget.contentSize();
    widget.setSizeFraction(
        isPercent(property) ? std::optional(shareOf(property.containerSize(), width, height)) : std::nullopt);
}

// Reads back the position set so far and stores it again as a share of the container or as plain
// coordinates, so the position has to come before its type.
void setPositionType(Widget& widget, const Property& property) {
    const auto [x, y] = widget.position();
    if (isPercent(property)) {
        widget.setNormalizedPosition(shareOf(property.containerSize(), x, y));
    } else {
        widget.setPosition({x, y});
    }
}

// The selector is asked for first, because the owner leaves the callback in UiWidgetCallback while
// resolving it. Touch is tried before click, and at most one of them is installed.
void installActiveCallback(Widget& widget, const Property& property) {
    if (!property.selector()) {
        return;
    }
    auto& active = detail::UiWidgetCallback::getInstance();
    if (active.getActiveTouchCallback()) {
        widget.setTouchCallback(active.getActiveTouchCallback());
        // Emptied once taken, or the next widget with a "block" would receive this callback too.
        active.setActiveTouchCallback({});
    } else if (active.getActiveClickCallback()) {
        widget.setClickCallback(active.getActiveClickCallback());
        active.setActiveClickCallback({});
    }
}

} // namespace

UiWidgetLoader::UiWidgetLoader() {
    on("enabled", &Widget::setEnabled, &Property::flag);
    on("bright", &Widget::setBright, &Property::flag);
    on("highlighted", &Widget::setHighlighted, &Property::flag);
    on("ignoreContentAdaptWithSize", &Widget::setFitsContent, &Property::flag);
    on("touchEnabled", &Widget::setTouchable, &Property::flag);
    on("swallowTouches", &Widget::setSwallowsTouches, &Property::flag);
    on("propagateTouchEvents", &Widget::setPropagatesTouches, &Property::flag);
    // These three need the container or the waiting callback besides the value, so their functions
    // receive the whole property.
    on<Widget>("sizeType", setSizeType);
    on<Widget>("positionType", setPositionType);
    on<Widget>("block", installActiveCallback);
}

Node* UiWidgetLoader::createNode() {
    return stage::make<Widget>();
}

UiTextLoader::UiTextLoader() {
    // The handlers keep a reference to their entry in the table, so the table has to outlive this
    // loader. Each one works on the label inside the text.
    for (const stage::LabelProperty& each : stage::labelProperties()) {
        on<Text>(each.name,
                 [&each](Text& text, const Property& property) { each.set(text.label(), property); });
    }
    on("textAreaSize", &Text::setTextArea, &Property::size);
    on("touchScaleChangeEnabled", &Text::setGrowsWhenPressed, &Property::flag);

    // The flag, colour, opacity and offset are only stored. The blur radius is what builds the
    // shadow from them, so it has to be read after the others.
    keepEffect("shadow", shadow_);
    keep("shadowOffset", shadowOffset_, &Property::point);
    on<Text>("shadowBlurRadius", [this](Text& text, const Property& property) {
        if (shadow_.enabled) {
            text.label().setShadow(stage::TextShadow{shadow_.ink(), shadowOffset_, property.number()});
        }
    });

    // Works like the shadow, with the size as the property that applies the stored values.
    keepEffect("outline", outline_);
    on<Text>("outlineSize", [this](Text& text, const Property& property) {
        if (outline_.enabled) {
            text.label().setOutline(stage::TextOutline{outline_.ink(), property.number()});
        }
    });
}

// Registers what both effects share: the prefix "shadow" gives shadowEnabled, shadowColor and
// shadowOpacity. Values are written into the given effect later, while properties are read, so it
// has to live as long as the handlers.
void UiTextLoader::keepEffect(const std::string& prefix, Effect& effect) {
    keep(prefix + "Enabled", effect.enabled, &Property::flag);
    keep(prefix + "Color", effect.color, &Property::color);
    keep(prefix + "Opacity", effect.opacity, &Property::byte);
}

Node* UiTextLoader::createNode() {
    return stage::make<Text>();
}

UiButtonLoader::UiButtonLoader() {
    using Value = const Property&;
    on("pressedActionEnabled", &Button::setAnimatesPress, &Property::flag);
    on("scale9Enabled", &Button::setSliced, &Property::flag);
    on("zoomScale", &Button::setZoom, &Property::number);
    on("titleText", &Button::setText, &Property::text);
    on<Button>("titleFontName", [](Button& button, Value value) { button.title().setFont(value.text()); });
    on<Button>("titleFontSize",
               [](Button& button, Value value) { button.title().setFontSize(value.number()); });
    on<Button>("titleColor", [](Button& button, Value value) { button.title().setTextColor(value.color()); });
    on<Button>("titleAnchorPoint",
               [](Button& button, Value value) { button.title().setAnchor(value.point()); });

    using enum Button::Look;
    const std::pair<std::string, Button::Look> pictures[] = {
        {"normal", Normal}, {"pressed", Pressed}, {"disabled", Disabled}};
    // Each pass registers its own flag name, such as pressedSpriteFrameEnabled, for the one shared
    // member. A picture therefore obeys whichever flag was read last before it.
    for (const auto& [prefix, look] : pictures) {
        keep(prefix + "SpriteFrameEnabled", spriteFrameEnabled_, &Property::flag);
        on<Button>(prefix + "SpriteFrame", [this, look](Button& button, Value value) {
            if (spriteFrameEnabled_) {
                button.setPicture(look, value.frame());
            }
        });
    }
}

Node* UiButtonLoader::createNode() {
    return stage::make<Button>();
}

// Colour and opacity are separate properties of one background value. Each handler replaces its
// own part and keeps the other, so they may come in either order.
UiLayoutLoader::UiLayoutLoader() {
    on<Layout>("backgroundColor", [](Layout& layout, const Property& property) {
        layout.setBackground(property.color().withAlpha(layout.background().a));
    });
    on<Layout>("backgroundColorOpacity", [](Layout& layout, const Property& property) {
        layout.setBackground(layout.background().withAlpha(property.byte()));
    });
}

Node* UiLayoutLoader::createNode() {
    auto* layout = stage::make<Layout>();
    // A layout that is given a colour but no opacity keeps the alpha of this white.
    layout->setBackground(stage::color::White);
    return layout;
}

} // namespace qo
