#pragma once

#include "platform/stage/render/Paint.hpp"
#include "platform/stage/render/Texture.hpp"
#include "platform/stage/render/TextureCache.hpp"

namespace stage {

/// A rectangle of a texture.
class SpriteFrame : public Object {
public:
    /// The whole texture.
    explicit SpriteFrame(Texture& texture);

    /// `pixels` counts from the texture's top left. A `turned` picture lies there a quarter turn clockwise,
    /// and `pixels` has its upright size.
    SpriteFrame(Texture& texture, const Rect& pixels, bool turned = false);

    /// A whole picture file. Null, and reported, when it cannot be loaded.
    static SpriteFrame* ofFile(std::string_view file,
                               TextureCache::Decoding decoding = TextureCache::Decoding::WhenDrawn);

    Texture& texture() const { return *texture_; }

    /// In points, by the content scale at the time when the frame was made.
    Size size() const { return size_; }

    Paint paint(Blend blend = Blend::Normal, Material* material = nullptr) const {
        return {texture_, mapping_, material, blend, mapping_.bounds({{0, 0}, {1, 1}})};
    }

private:
    Ref<Texture> texture_;
    Transform mapping_;
    Size size_;
};

} // namespace stage
