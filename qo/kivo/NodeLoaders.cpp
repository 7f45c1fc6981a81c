/*
 * Maps the property names of layout files to setters on the nodes being loaded. Some properties
 * take effect at once, while others are kept in the loader until a later property needs them. The
 * order in which a file lists its properties therefore matters.
 */
#include "qo/kivo/NodeLoaders.hpp"

#include "platform/stage/render/RectClip.hpp"
#include "qo/kivo/SpineFactory.hpp"
#include "qo/kivo/SpriteWithHsv.hpp"

namespace qo {

using stage::Node;
using stage::Property;
using stage::RectClip;
using stage::Skeleton;

NodeV3Loader::NodeV3Loader() {
    on("cascadeColorEnabled", &Node::setCascadesColor, &Property::flag);
    on("cascadeOpacityEnabled", &Node::setCascadesOpacity, &Property::flag);
    keep("localZOrderOverridden", zOrderOverridden_, &Property::flag);
    on("localZOrder", [this](Node& node, const Property& property) {
        // The flag must have been read before this property; while it is false, the z order is
        // dropped.
        if (zOrderOverridden_) {
            node.setZOrder(property.integer());
        }
    });
}

SkeletonAnimationLoader::SkeletonAnimationLoader() {
    keep("dataFile", dataFile_, &Property::text);
    keep("atlasFile", atlasFile_, &Property::text);
    keep("animation|animationList", animation_, &Property::text);
    on("skin|skinList", &Skeleton::setSkin, &Property::text);
    on("timeScale", &Skeleton::setTimeScale, &Property::number);
    // Fetches the skeleton's data as well as scaling it, so both file names must come before this
    // property.
    on<Skeleton>("animationScale", [this](Skeleton& skeleton, const Property& property) {
        skeleton.setData(
            SpineFactory::getInstance().getSkeletonData(dataFile_, atlasFile_, property.number()));
    });
    // Starts the animation whose name was kept earlier; with "None" nothing is played.
    on<Skeleton>("loop", [this](Skeleton& skeleton, const Property& property) {
        if (animation_ != "None") {
            skeleton.play(0, animation_, property.flag());
        }
    });
}

Node* SkeletonAnimationLoader::createNode() {
    return stage::make<Skeleton>();
}

ClippingRectangleNodeLoader::ClippingRectangleNodeLoader() {
    on("clippingEnabled", &RectClip::setClipping, &Property::flag);
    on<RectClip>("contentSize", [](RectClip& clip, const Property& property) {
        clip.setContentSize(property.size());
        // The region is taken from the content rect, so the size has to be set first.
        clip.setRegion(clip.contentRect());
    });
}

Node* ClippingRectangleNodeLoader::createNode() {
    return stage::make<RectClip>();
}

// The setters store values; the matrix follows when updateMatrix runs.
SpriteWithHsvLoader::SpriteWithHsvLoader() {
    on("hue", &HsvProtocol::setHue, &Property::number);
    on("saturation", &HsvProtocol::setSaturation, &Property::number);
    on("brightness", &HsvProtocol::setBrightness, &Property::number);
    on("contrast", &HsvProtocol::setContrast, &Property::number);
}

Node* SpriteWithHsvLoader::createNode() {
    return SpriteWithHsv::create();
}

} // namespace qo
