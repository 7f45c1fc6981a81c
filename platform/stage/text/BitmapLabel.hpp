#pragma once

#include "platform/stage/render/Material.hpp"
#include "platform/stage/scene/Node.hpp"
#include "platform/stage/text/BitmapFont.hpp"
#include "platform/stage/text/Textual.hpp"

namespace stage {

/// One line in a bitmap font, anchored at its middle. Its content size is that of the line.
class BitmapLabel : public Node, public Textual {
public:
    explicit BitmapLabel(std::string_view text = {}, std::string_view fontFile = {});

    const std::string& text() const override { return text_; }
    void setText(std::string_view text) override;

    void setFont(std::string_view file);

    /// Until this is set, the font's own size.
    float fontSize() const;
    void setFontSize(float size) { fontSize_ = size; }

    /// Null draws plainly.
    void setMaterial(Material* material) { material_ = material; }

    Size contentSize() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void findGlyphs();

    std::string text_;
    std::shared_ptr<const BitmapFont> font_;
    std::vector<const BitmapFont::Glyph*> glyphs_;
    std::optional<float> fontSize_;
    Ref<Material> material_;
};

} // namespace stage
