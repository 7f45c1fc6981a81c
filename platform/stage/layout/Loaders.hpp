#pragma once

#include "platform/stage/layout/NodeLoader.hpp"

/// The loaders of the stage's own nodes. docs/layout-files.md lists their properties.
namespace stage {

class LayerLoader : public NodeLoader {
public:
    Node* createNode() override;
};

class SpriteLoader : public NodeLoader {
public:
    SpriteLoader();
    Node* createNode() override;
};

class NineSliceLoader : public SpriteLoader {
public:
    NineSliceLoader();
    Node* createNode() override;
};

class Label;

struct LabelProperty {
    const char* name;
    void (*set)(Label& label, const Property& property);
};

/// For the loader of any node that has a label inside.
std::span<const LabelProperty> labelProperties();

class LabelLoader : public NodeLoader {
public:
    LabelLoader();
    Node* createNode() override;
};

} // namespace stage
