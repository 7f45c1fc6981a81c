#include "platform/stage/layout/Loaders.hpp"

#include "platform/stage/render/NineSlice.hpp"
#include "platform/stage/scene/Layer.hpp"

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

} // namespace stage
