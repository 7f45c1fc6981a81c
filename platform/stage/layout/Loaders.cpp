#include "platform/stage/layout/Loaders.hpp"

#include "platform/stage/render/NineSlice.hpp"
#include "platform/stage/scene/Layer.hpp"
#include "platform/stage/text/Label.hpp"

namespace stage {

Node* LayerLoader::createNode() {
    return make<Layer>();
}

SpriteLoader::SpriteLoader() {
    on("spriteFrame", &Sprite::setFrame, &Property::frame);
    on<Sprite>("flipped",
               [](Sprite& sprite, const Property& property) { sprite.setFlipped(property.flag(), false); });
}

Node* SpriteLoader::createNode() {
    return make<Sprite>();
}

NineSliceLoader::NineSliceLoader() {
    on<NineSlice>("insets", [](NineSlice& sprite, const Property& property) {
        const auto insets = property.numbers(4);
        sprite.setInsets({insets[0], insets[1], insets[2], insets[3]});
    });
}

Node* NineSliceLoader::createNode() {
    return make<NineSlice>();
}

LabelLoader::LabelLoader() {
    on("string", &Label::setText, &Property::text);
    on("fontName", &Label::setFont, &Property::text);
    on("fontSize", &Label::setFontSize, &Property::number);
    on("textColor", &Label::setTextColor, &Property::color);
    on("textAreaSize", &Label::setBox, &Property::size);
    on<Label>("textHorizontalAlignment", [](Label& label, const Property& property) {
        label.setAlign(property.choice<TextAlign>({"left", "center", "right"}));
    });
    on<Label>("textVerticalAlignment", [](Label& label, const Property& property) {
        label.setVerticalAlign(property.choice<VerticalAlign>({"top", "center", "bottom"}));
    });
    on<Label>("overflow", [](Label& label, const Property& property) {
        label.setOverflow(property.choice<Overflow>({"spill", "clip", "shrink", "grow"}));
    });
}

Node* LabelLoader::createNode() {
    return make<Label>();
}

} // namespace stage
