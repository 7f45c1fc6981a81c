/*
 * Draws one frame over the node's content rectangle: setFrame ties the content size to the frame,
 * and draw skips a null frame before paint dereferences it.
 */
#include "platform/stage/render/Sprite.hpp"

#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/render/SpriteFrameCache.hpp"

namespace stage {

Sprite::Sprite(SpriteFrame* frame) {
    setAnchor(anchor::Middle);
    Sprite::setFrame(frame);
}

Sprite* Sprite::ofFile(std::string_view file) {
    return make<Sprite>(SpriteFrame::ofFile(file, TextureCache::Decoding::Ahead));
}

Sprite* Sprite::ofFrame(std::string_view name) {
    return make<Sprite>(SpriteFrameCache::current().get(name));
}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    setContentSize(frame != nullptr ? frame->size() : Size{});
}

void Sprite::showFrame(std::string_view name) {
    setFrame(SpriteFrameCache::current().get(name));
}

void Sprite::setFlipped(bool horizontally, bool vertically) {
    const Vec2 start{horizontally ? 1.0f : 0.0f, vertically ? 1.0f : 0.0f};
    // A mirrored axis starts at 1 and runs by -1: flipped horizontally alone, the shown part has
    // origin (1, 0) and size (-1, 1), so the picture is read from right to left.
    shownPart_ = {start, {1 - 2 * start.x, 1 - 2 * start.y}};
}

Paint Sprite::paint() const {
    return frame_->paint(blend_, material_).part(shownPart_);
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (frame_ != nullptr) {
        renderer.fill(state, contentRect(), paint());
    }
}

} // namespace stage
