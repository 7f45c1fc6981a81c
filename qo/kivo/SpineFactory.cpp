/*
 * Builds skeleton nodes from cached data. A request looks for the skeleton by file and scale, and
 * on a miss reads it with an atlas that comes from a cache of its own.
 */
#include "qo/kivo/SpineFactory.hpp"

namespace qo {

SpineFactory& SpineFactory::getInstance() {
    // Never destroyed, so that no texture is freed while the process exits.
    static auto* const instance = new SpineFactory;
    return *instance;
}

const stage::SpriteSheet& SpineFactory::getAtlas(const std::string& atlasFile) {
    // One lookup serves hit and miss. A sheet that cannot be read stays cached as an empty one
    // until destroy() erases it.
    const auto [entry, isNew] = atlases_.try_emplace(atlasFile);
    if (isNew) {
        entry->second = stage::readSpriteSheet(atlasFile).value_or(stage::SpriteSheet{});
    }
    return entry->second;
}

SpineFactory::Data SpineFactory::getSkeletonData(const std::string& dataFile, const std::string& atlasFile,
                                                 float scale) {
    // A miss inserts a null entry. If the read gives null, the entry stays null and the next
    // request reads the file again.
    Data& data = skeletons_[{dataFile, scale}];
    if (data == nullptr) {
        data = stage::SkeletonData::read(dataFile, getAtlas(atlasFile), scale);
    }
    return data;
}

stage::Skeleton* SpineFactory::createAnimation(const std::string& dataFile, const std::string& atlasFile,
                                               float scale) {
    return stage::make<stage::Skeleton>(getSkeletonData(dataFile, atlasFile, scale));
}

void SpineFactory::destroy(const std::string& dataFile, const std::string& atlasFile) {
    atlases_.erase(atlasFile);
    std::erase_if(skeletons_, [&](const auto& entry) { return entry.first.first == dataFile; });
}

} // namespace qo
