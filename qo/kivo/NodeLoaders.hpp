/*
 * Extends the engine's loaders in layers: the skeleton and clipping loaders inherit the handlers
 * of NodeV3Loader, and the sprite loader those of stage::SpriteLoader.
 */
#pragma once

#include "platform/stage/layout/Loaders.hpp"

/// Loaders for nodes that are no widgets. docs/layout-files.md lists their properties.
namespace qo {

class NodeV3Loader : public stage::NodeLoader {
public:
    NodeV3Loader();
    static NodeV3Loader* loader() { return stage::make<NodeV3Loader>(); }

private:
    // Nothing here resets it, so a loader used for a second node starts with the first one's
    // value.
    bool zOrderOverridden_ = false;
};

class SkeletonAnimationLoader : public NodeV3Loader {
public:
    SkeletonAnimationLoader();
    static SkeletonAnimationLoader* loader() { return stage::make<SkeletonAnimationLoader>(); }
    stage::Node* createNode() override;

private:
    // Kept from the file until the scale arrives and the skeleton data can be fetched.
    std::string dataFile_;
    std::string atlasFile_;
    // Played when the loop property arrives.
    std::string animation_;
};

class ClippingRectangleNodeLoader : public NodeV3Loader {
public:
    ClippingRectangleNodeLoader();
    static ClippingRectangleNodeLoader* loader() { return stage::make<ClippingRectangleNodeLoader>(); }
    stage::Node* createNode() override;
};

class SpriteWithHsvLoader : public stage::SpriteLoader {
public:
    SpriteWithHsvLoader();
    static SpriteWithHsvLoader* loader() { return stage::make<SpriteWithHsvLoader>(); }
    stage::Node* createNode() override;
};

} // namespace qo
