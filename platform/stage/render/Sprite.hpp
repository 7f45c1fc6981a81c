#pragma once

#include "platform/stage/render/Material.hpp"
#include "platform/stage/render/SpriteFrame.hpp"
#include "platform/stage/scene/Node.hpp"

namespace stage {

/// A picture that fills the node's content size, anchored at its middle. Without a frame it shows nothing.
class Sprite : public Node {
public:
    explicit Sprite(SpriteFrame* frame = nullptr);

    /// Never null: a missing picture is reported, and gives an empty sprite. The picture is about to be
    /// shown, so it is decoded ahead.
    static Sprite* ofFile(std::string_view file);
    static Sprite* ofFrame(std::string_view name);

    SpriteFrame* frame() const { return frame_; }

    /// The content size becomes the frame's.
    virtual void setFrame(SpriteFrame* frame);

    /// Shows the cached frame of that name. A missing one is reported, and shows nothing.
    void showFrame(std::string_view name);

    /// Mirrors the picture, and not the children.
    void setFlipped(bool horizontally, bool vertically);

    void setBlend(Blend blend) { blend_ = blend; }

    /// Null draws plainly.
    virtual void setMaterial(Material* material) { material_ = material; }
    Material* material() const { return material_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

    /// Requires a frame.
    Paint paint() const;

private:
    Ref<SpriteFrame> frame_;
    Ref<Material> material_;
    Rect shownPart_{{}, {1, 1}};
    Blend blend_ = Blend::Normal;
};

} // namespace stage
