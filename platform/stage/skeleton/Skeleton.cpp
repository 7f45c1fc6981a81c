/*
 * Plays keyframed animations on numbered tracks and draws the pictures that the current skin hangs
 * on the bones. A timer moves the track times on; nothing else is stored per frame, since `draw`
 * works out bones and pieces anew from those times. Tracks and skin point into the shared
 * `SkeletonData`, so they are reset whenever the data changes. Without data there is nothing to
 * play or draw.
 */
#include "platform/stage/skeleton/Skeleton.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/render/SpriteFrameCache.hpp"

namespace stage {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) {
    setData(std::move(data));
}

Skeleton* Skeleton::ofFiles(std::string_view dataFile, std::string_view atlasFile, float scale) {
    const ReportingAssetsOnce once; // Read again for each copy.
    const auto atlas = readSpriteSheet(atlasFile, TextureCache::Decoding::Ahead);
    // An atlas that cannot be read gives a skeleton without data, which is still a usable node.
    return make<Skeleton>(atlas ? SkeletonData::read(dataFile, *atlas, scale) : nullptr);
}

void Skeleton::decodeAhead(std::string_view atlasFile) {
    readSpriteSheet(atlasFile, TextureCache::Decoding::Ahead);
}

void Skeleton::setData(std::shared_ptr<const SkeletonData> data) {
    // Tracks hold pointers to animations inside the old data, so they go before it may be freed.
    tracks_.clear();
    data_ = std::move(data);
    findSkin();
}

void Skeleton::setSkin(std::string name) {
    skinName_ = std::move(name);
    findSkin();
}

void Skeleton::findSkin() {
    if (!data_) {
        skin_ = nullptr;
        return;
    }
    auto found = data_->skins.find(skinName_);
    if (found == data_->skins.end()) {
        if (!skinName_.empty()) {
            reportAssetOnce(data_->file, "unknown skin " + skinName_);
        }
        // An unknown or empty name falls back to the default skin, which the data is taken to
        // have. Only the unknown one is reported.
        found = data_->skins.find(SkeletonData::DefaultSkin);
    }
    skin_ = &found->second;
}

void Skeleton::play(int track, std::string_view animation, bool loop) {
    if (!data_) {
        return;
    }
    if (const auto found = data_->animations.find(animation); found != data_->animations.end()) {
        // Replaces whatever the track was playing. An unknown animation leaves the track as it
        // was.
        tracks_.insert_or_assign(track, Track{found->first, &found->second, loop});
    } else {
        reportAssetOnce(data_->file, "unknown animation " + std::string(animation));
    }
}

std::string_view Skeleton::animationOn(int track) const {
    const auto found = tracks_.find(track);
    return found != tracks_.end() ? found->second.name : "";
}

void Skeleton::onEnter() {
    Node::onEnter();
    // Scheduling under the same key replaces the earlier timer, so entering again does not double
    // the speed.
    schedule("skeleton", Timing::everyFrame(), [this](float seconds) { advance(seconds * timeScale_); });
}

void Skeleton::advance(float seconds) {
    for (auto& [number, track] : tracks_) {
        const float duration = track.animation->duration;
        const float time = track.time + seconds;
        // With a duration of 2, a looping time of 5 wraps to 1, and -0.5 wraps to 1.5, so a
        // negative time scale loops as well. Other tracks stop at either end, and the test for a
        // positive duration avoids dividing by zero.
        track.time = track.loop && duration > 0 ? time - duration * std::floor(time / duration)
                                                : std::clamp(time, 0.0f, duration);
    }
}

std::vector<Transform> Skeleton::bonesToNode() const {
    // Bones without a parent start from the data's scale, and the others inherit it through their
    // parents. Callers must have checked that there is data.
    const Transform rootToNode = Transform::placing({}, 0, {data_->scale, data_->scale});
    std::vector<Transform> transforms;
    transforms.reserve(data_->bones.size());
    for (const auto& [parent, rest] : data_->bones) {
        SkeletonData::Placement keyed;
        for (const auto& [number, track] : tracks_) {
            // The number of transforms finished so far is the index of the current bone.
            const SkeletonData::BoneKeys& keys = track.animation->bones[transforms.size()];
            // Tracks without keys for a value leave it alone; where several have keys, the one
            // visited last wins.
            keys.position.sample(track.time, keyed.position);
            keys.rotation.sample(track.time, keyed.rotation);
            keys.scale.sample(track.time, keyed.scale);
        }
        // Keys are relative to the rest pose: a rest rotation of 30 with a key of 15 gives 45,
        // while scales multiply, so 2 with 0.5 gives 1.
        const Transform toParent =
            Transform::placing(rest.position + keyed.position, rest.rotation + keyed.rotation,
                               {rest.scale.x * keyed.scale.x, rest.scale.y * keyed.scale.y});
        // Reads the parent's finished transform, so a parent must come before its children in
        // `bones`.
        transforms.push_back((parent ? transforms[*parent] : rootToNode) * toParent);
    }
    return transforms;
}

std::vector<Skeleton::Piece> Skeleton::pieces(bool hidden) const {
    if (!data_) {
        return {};
    }
    const std::vector<Transform> bones = bonesToNode();
    std::vector<Piece> shown;
    for (std::size_t slot = 0; slot < data_->slots.size(); ++slot) {
        // A copy, so sampling can overwrite the slot's own opacity, which stands when no track has
        // keys for it.
        auto [bone, opacity, blend] = data_->slots[slot];
        for (const auto& [number, track] : tracks_) {
            track.animation->opacities[slot].sample(track.time, opacity);
        }
        // Slots for which the skin has no picture are left out even when hidden pieces are asked
        // for.
        if (const auto& [frame, toBone] = (*skin_)[slot]; frame && (opacity > 0 || hidden)) {
            shown.push_back({frame, bones[bone] * toBone, opacity, blend});
        }
    }
    return shown;
}

// The parts that are hidden now, such as a glint that appears later and smaller, are fitted first: the atlas
// is then uploaded once, with the mipmaps that all of them need.
void Skeleton::draw(Renderer& renderer, const DrawState& state) {
    const std::vector<Piece> all = pieces(/*hidden=*/true);
    for (const auto& [frame, toNode, opacity, blend] : all) {
        if (opacity <= 0) {
            // The rectangle is centred on the piece's origin: a 200 by 100 picture runs from -100
            // to 100 and from -50 to 50.
            renderer.fitHidden({state.transform * toNode, state.tint},
                               {-frame->size().center(), frame->size()}, frame->paint(blend));
        }
    }
    // Pieces are filled in slot order, so later slots lie over earlier ones.
    for (const auto& [frame, toNode, opacity, blend] : all) {
        if (opacity > 0) {
            const Color tint = state.tint * color::White.withAlpha(Color::channel(opacity));
            renderer.fill({state.transform * toNode, tint}, {-frame->size().center(), frame->size()},
                          frame->paint(blend));
        }
    }
}

} // namespace stage
