#pragma once

#include "platform/stage/scene/Node.hpp"
#include "platform/stage/skeleton/SkeletonData.hpp"

namespace stage {

/// Pictures on moving bones, around the node's position. Without data it shows nothing. It moves while it is
/// active, and goes on where it was when it is removed from its parent and added again.
class Skeleton : public Node {
public:
    /// A picture as it is shown at the moment, centred on the origin of `toNode`.
    struct Piece {
        const SpriteFrame* frame;
        Transform toNode;
        float opacity;
        Blend blend;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data = nullptr);

    /// Never null: a missing or malformed file is reported, and gives an empty skeleton.
    static Skeleton* ofFiles(std::string_view dataFile, std::string_view atlasFile, float scale = 1);

    /// Starts decoding the picture of an atlas on a worker, for a skeleton that is soon made of it.
    static void decodeAhead(std::string_view atlasFile);

    /// Empties the tracks, and keeps the skin's name and the time scale.
    void setData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    /// May come before the data. An unknown name is reported, and shows the default skin.
    void setSkin(std::string name);
    const std::string& skin() const { return skinName_; }

    /// Starts the animation from its beginning, in place of what the track had. Where two tracks move the
    /// same thing, the higher one wins. An unknown name is reported, and changes nothing.
    void play(int track, std::string_view animation, bool loop);

    /// The name of what the track was last given, or an empty text.
    std::string_view animationOn(int track) const;

    float timeScale() const { return timeScale_; }
    void setTimeScale(float factor) { timeScale_ = factor; }

    /// In drawing order, without those that are fully transparent.
    std::vector<Piece> pieces() const { return pieces(/*hidden=*/false); }

    void onEnter() override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Track {
        std::string_view name;
        const SkeletonData::Animation* animation;
        bool loop;
        float time = 0;
    };

    /// With those that are fully transparent too, where `hidden` asks for them.
    std::vector<Piece> pieces(bool hidden) const;
    void findSkin();
    void advance(float seconds);
    std::vector<Transform> bonesToNode() const;

    std::shared_ptr<const SkeletonData> data_;
    std::string skinName_;
    const SkeletonData::Skin* skin_ = nullptr;
    std::map<int, Track> tracks_;
    float timeScale_ = 1;
};

} // namespace stage
