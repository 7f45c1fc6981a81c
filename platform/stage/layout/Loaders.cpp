/*
 * Binds the property names of layers, sprites, nine-slices and labels to the setters of those
 * nodes. Each constructor adds its handlers to those its base has registered, and `createNode`
 * must return the class that these handlers cast to. The label properties stand in a table of
 * their own, so that other loaders can apply them to a label inside their node.
 */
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
    // A lambda, because the setter takes a second argument that the file does not give.
    on<Sprite>("flipped",
               [](Sprite& sprite, const Property& property) { sprite.setFlipped(property.flag(), false); });
}

Node* SpriteLoader::createNode() {
    return make<Sprite>();
}

NineSliceLoader::NineSliceLoader() {
    on<NineSlice>("insets", [](NineSlice& sprite, const Property& property) {
        // `numbers` throws unless there are exactly four, so the indices below are valid and a bad
        // list leaves the insets as they were.
        const auto insets = property.numbers(4);
        sprite.setInsets({insets[0], insets[1], insets[2], insets[3]});
    });
}

Node* NineSliceLoader::createNode() {
    return make<NineSlice>();
}

std::span<const LabelProperty> labelProperties() {
    using Value = const Property&;
    // Static, so that the returned span stays valid. The lambdas capture nothing, which lets them
    // convert to plain function pointers.
    static constexpr LabelProperty All[] = {
        {"string", [](Label& label, Value value) { label.setText(value.text()); }},
        {"fontName", [](Label& label, Value value) { label.setFont(value.text()); }},
        {"fontSize", [](Label& label, Value value) { label.setFontSize(value.number()); }},
        {"textColor", [](Label& label, Value value) { label.setTextColor(value.color()); }},
        {"textAreaSize", [](Label& label, Value value) { label.setBox(value.size()); }},
        {"wordWrap", [](Label& label, Value value) { label.setWraps(value.flag()); }},
        {"lineBreakWithoutSpace", [](Label& label, Value value) { label.setBreaksWords(value.flag()); }},
        {"textHorizontalAlignment",
         [](Label& label, Value value) {
             // The labels must stand in the order of the enumerators: "right" is index 2 and is
             // cast to the enumerator of value 2.
             label.setAlign(value.choice<TextAlign>({"left", "center", "right"}));
         }},
        {"textVerticalAlignment",
         [](Label& label, Value value) {
             label.setVerticalAlign(value.choice<VerticalAlign>({"top", "center", "bottom"}));
         }},
        {"overflow",
         [](Label& label, Value value) {
             label.setOverflow(value.choice<Overflow>({"spill", "clip", "shrink", "grow"}));
         }},
    };
    return All;
}

LabelLoader::LabelLoader() {
    for (const auto& [name, set] : labelProperties()) {
        on<Label>(name, set);
    }
}

Node* LabelLoader::createNode() {
    return make<Label>();
}

} // namespace stage
