/*
 * Turns the JSON of a skeleton and the frames of an atlas into one table whose cross references
 * are indices. `Reader` takes the bones, slots, skins and animations in that order, since each
 * step looks up names that the earlier ones enrolled. A fault throws, whether in a helper or in
 * the JSON library, and the one catch in `SkeletonData::read` turns it into a report and a null
 * result. A half-filled table therefore never reaches a caller.
 */
#include "platform/stage/skeleton/SkeletonData.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/storage/FileSystem.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace stage {
namespace {

using Json = nlohmann::json;
using Ease = float (*)(float);

template <class T>
using Named = SkeletonData::Named<T>;

// `kind` only words the message. The result refers into `known` and lives as long as that entry
// does. The atlas is looked up here too, so a sprite sheet has to be a map of this shape.
template <class T>
const T& lookUp(const Named<T>& known, const std::string& name, const std::string& kind) {
    const auto found = known.find(name);
    if (found == known.end()) {
        throw std::runtime_error("unknown " + kind + " " + name);
    }
    return found->second;
}

// Halfway between two keys, at a share of 0.5, `in` gives 0.25, `smooth` 0.5 and `out` 0.75, while
// `step` stays at 0. A key without an ease is linear, and an unknown ease throws.
Ease easeOf(const Json& key) {
    static const Named<Ease> eases{
        {"linear", [](float share) { return share; }},
        {"smooth", [](float share) { return share * share * (3 - 2 * share); }},
        {"in", [](float share) { return share * share; }},
        {"out", [](float share) { return share * (2 - share); }},
        {"step", [](float) { return 0.0f; }},
    };
    return lookUp(eases, key.value("ease", "linear"), "ease");
}

template <class T>
T valueOf(const Json& object, const char* name, T fallback) {
    // A vector is written as an array such as [3, 4], which the JSON library can read as a pair. A
    // value of the wrong type throws instead of giving the fallback.
    if constexpr (std::is_same_v<T, Vec2>) {
        const auto [x, y] = object.value(name, std::pair(fallback.x, fallback.y));
        return {x, y};
    } else {
        return object.value(name, fallback);
    }
}

// A missing list counts as an empty one, so every section of the file is optional.
Json::array_t listAt(const Json& object, const char* name) {
    return object.value(name, Json::array_t());
}

Json::object_t mapAt(const Json& object, const char* name) {
    return object.value(name, Json::object_t());
}

SkeletonData::Placement placementOf(const Json& object) {
    const SkeletonData::Placement neutral;
    return {valueOf(object, "position", neutral.position), valueOf(object, "rotation", neutral.rotation),
            valueOf(object, "scale", neutral.scale)};
}

/// Raises `lastTime` to the time of the last key.
template <class T>
Keyframes<T> keyframesOf(const Json& object, const char* name, T neutral, float& lastTime) {
    Keyframes<T> frames;
    for (const Json& key : listAt(object, name)) {
        const float time = key.value("time", 0.0f);
        // Equal times pass, so keys at 0, 1 and 1 are accepted, while 0, 1 and 0.5 throw.
        if (!frames.keys.empty() && time < frames.keys.back().time) {
            throw std::runtime_error(format("the keys of a %s go back in time", name));
        }
        frames.keys.push_back({time, valueOf(key, "value", neutral), easeOf(key)});
        lastTime = std::max(lastTime, time);
    }
    return frames;
}

/// Throws at the first fault.
class Reader {
public:
    Reader(SkeletonData& data, const SpriteSheet& atlas) : data_(data), atlas_(atlas) {}

    void read(const Json& document) {
        for (const Json& bone : listAt(document, "bones")) {
            addBone(bone);
        }
        for (const Json& slot : listAt(document, "slots")) {
            addSlot(slot);
        }
        addSkins(mapAt(document, "skins"));
        for (const auto& [name, animation] : mapAt(document, "animations")) {
            data_.animations.emplace(name, animationOf(animation));
        }
    }

private:
    // The index is the number of names enrolled so far, so the third name gets 2. That matches the
    // position in `data_` only because each caller adds exactly one element there for each name.
    static void enrol(Named<std::size_t>& indices, const Json& object) {
        const auto name = object.at("name").get<std::string>();
        if (!indices.emplace(name, indices.size()).second) {
            throw std::runtime_error("the name " + name + " is used twice");
        }
    }

    void addBone(const Json& bone) {
        std::optional<std::size_t> parent;
        if (bone.contains("parent")) {
            // The parent is looked up before the bone itself is enrolled. A bone that names itself
            // or a later one is thus an unknown parent, which rules out cycles and keeps each
            // parent at a lower index.
            parent = lookUp(bones_, bone.at("parent"), "parent");
        }
        enrol(bones_, bone);
        data_.bones.push_back({parent, placementOf(bone)});
    }

    void addSlot(const Json& slot) {
        enrol(slots_, slot);
        data_.slots.push_back({lookUp(bones_, slot.at("bone"), "bone"), slot.value("opacity", 1.0f),
                               slot.value("additive", false) ? Blend::Additive : Blend::Normal});
    }

    void addSkins(Json::object_t skins) {
        const std::string defaultName(SkeletonData::DefaultSkin);
        // Adds an empty default skin where the file has none, and leaves an existing one alone, so
        // a skin of that name is there in every table.
        skins.try_emplace(defaultName, Json::object());
        // The default skin has to be finished first, as the others start from a copy of it. The
        // loop meets it again and dresses it in its own pictures, which changes nothing.
        const auto defaultSkin = dressed(SkeletonData::Skin(slots_.size()), skins.at(defaultName));
        for (const auto& [name, pictures] : skins) {
            data_.skins.emplace(name, dressed(defaultSkin, pictures));
        }
    }

    // Takes the skin by value, so that each caller's copy is dressed and the default stays as it
    // was. Slots that `pictures` doesn't name keep what they had, which for the default skin
    // itself is a null frame.
    SkeletonData::Skin dressed(SkeletonData::Skin skin, const Json& pictures) const {
        for (const auto& [slot, picture] : pictures.get_ref<const Json::object_t&>()) {
            const auto [position, rotation, scale] = placementOf(picture);
            skin[lookUp(slots_, slot, "slot")] = {lookUp(atlas_, picture.at("frame"), "frame"),
                                                  Transform::placing(position, rotation, scale)};
        }
        return skin;
    }

    SkeletonData::Animation animationOf(const Json& object) const {
        const SkeletonData::Placement neutral;
        SkeletonData::Animation animation;
        // Sized for all bones and slots, so that the indices of the table hold here too. Those
        // without keys keep empty keyframes.
        animation.bones.resize(bones_.size());
        animation.opacities.resize(slots_.size());
        float lastTime = 0;
        for (const auto& [bone, keys] : mapAt(object, "bones")) {
            animation.bones[lookUp(bones_, bone, "bone")] = {
                keyframesOf(keys, "position", neutral.position, lastTime),
                keyframesOf(keys, "rotation", neutral.rotation, lastTime),
                keyframesOf(keys, "scale", neutral.scale, lastTime)};
        }
        for (const auto& [slot, keys] : mapAt(object, "slots")) {
            animation.opacities[lookUp(slots_, slot, "slot")] = keyframesOf(keys, "opacity", 1.0f, lastTime);
        }
        // Has to come after both loops, which raise `lastTime`. With a last key at 1.5 and no
        // written duration the result is 1.5; a written one wins, even if it is shorter.
        animation.duration = object.value("duration", lastTime);
        // `lastTime` starts at 0 and only rises, so only a written duration can be negative. Zero
        // is accepted.
        if (animation.duration < 0) {
            throw std::runtime_error("a negative duration");
        }
        return animation;
    }

    SkeletonData& data_;
    const SpriteSheet& atlas_;
    Named<std::size_t> bones_;
    Named<std::size_t> slots_;
};

} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::read(std::string_view file, const SpriteSheet& atlas,
                                                       float scale) {
    // A damaged file is asked for again by each layout that shows it, as at every showdown.
    const ReportingAssetsOnce once;
    const auto text = FileSystem::current().read(file);
    // Nothing to report here, as the file system has already done so.
    if (!text) {
        return nullptr;
    }
    try {
        // The scale is only carried along: the reader stores lengths as the file gives them.
        SkeletonData data{.file = std::string(file), .scale = scale};
        Reader(data, atlas).read(Json::parse(*text));
        return std::make_shared<const SkeletonData>(std::move(data));
    } catch (const std::exception& error) {
        reportAsset(file, error.what());
        return nullptr;
    }
}

} // namespace stage
