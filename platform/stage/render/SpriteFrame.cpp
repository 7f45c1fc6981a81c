/*
 * Turns a pixel rectangle of a texture into a size in points and a mapping from the unit square to
 * fractions of the whole texture.
 */
#include "platform/stage/render/SpriteFrame.hpp"

#include "platform/stage/render/TextureCache.hpp"
#include "platform/stage/scene/Screen.hpp"

namespace stage {

SpriteFrame::SpriteFrame(Texture& texture) : SpriteFrame(texture, {{}, texture.extent().size()}) {}

SpriteFrame::SpriteFrame(Texture& texture, const Rect& pixels, bool turned)
    : texture_(&texture), size_(pixels.size / Screen::current().contentScale()) {
    const auto [width, height] = pixels.size;
    // Upright, (0, 0) maps to the rectangle's lower left, as pixels count downwards; turned, the
    // axes swap, so a picture of 20 by 30 covers 30 by 20 texels.
    const Transform toPixels = turned ? Transform{{0, width}, {height, 0}, pixels.origin}
                                      : Transform{{width, 0}, {0, -height}, pixels.origin + Vec2{0, height}};
    const Size whole = texture.extent().size();
    mapping_ = Transform{{1 / whole.width, 0}, {0, 1 / whole.height}, {}} * toPixels;
}

SpriteFrame* SpriteFrame::ofFile(std::string_view file, TextureCache::Decoding decoding) {
    Texture* texture = TextureCache::current().load(file, decoding);
    return texture != nullptr ? make<SpriteFrame>(*texture) : nullptr;
}

} // namespace stage
