#pragma once

#include "platform/stage/render/SpriteFrameCache.hpp"
#include "platform/stage/skeleton/Skeleton.hpp"

namespace qo {

/// Reads each atlas and each skeleton once, and shares them.
class SpineFactory {
public:
    using Data = std::shared_ptr<const stage::SkeletonData>;

    static SpineFactory& getInstance();

    /// Empty, and reported, when the file cannot be read.
    const stage::SpriteSheet& getAtlas(const std::string& atlasFile);

    /// Cached by the data file and the scale alone: a later request gets the first one's atlas.
    Data getSkeletonData(const std::string& dataFile, const std::string& atlasFile, float scale);

    stage::Skeleton* createAnimation(const std::string& dataFile, const std::string& atlasFile, float scale);

    /// Forgets the atlas, and the data at every scale. Nodes that use them keep them.
    void destroy(const std::string& dataFile, const std::string& atlasFile);

private:
    std::map<std::string, stage::SpriteSheet> atlases_;
    std::map<std::pair<std::string, float>, Data> skeletons_;
};

} // namespace qo
