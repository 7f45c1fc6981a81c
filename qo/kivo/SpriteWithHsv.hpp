#pragma once

#include "platform/stage/render/NineSlice.hpp"
#include "platform/stage/render/SpriteFrameCache.hpp"
#include "qo/kivo/HsvProtocol.hpp"

namespace qo {

/// A kind of sprite that draws through its colour matrix. A factory gives null when its picture is missing.
template <std::derived_from<stage::Sprite> Base>
class WithHsv : public Base, public HsvProtocol {
public:
    explicit WithHsv(stage::SpriteFrame* frame = nullptr) : Base(frame), hsv_(createHsvProgramState()) {}

    static WithHsv* create() { return stage::make<WithHsv>(); }
    static WithHsv* create(std::string_view file) {
        return createWithSpriteFrame(stage::SpriteFrame::ofFile(file));
    }

    /// Rectangles are in pixels from the picture's top left.
    static WithHsv* create(std::string_view file, const stage::Rect& part) {
        const auto* whole = stage::SpriteFrame::ofFile(file);
        return whole != nullptr ? createWithTexture(whole->texture(), part) : nullptr;
    }

    static WithHsv* createWithTexture(stage::Texture& texture) {
        return createWithSpriteFrame(stage::make<stage::SpriteFrame>(texture));
    }

    static WithHsv* createWithTexture(stage::Texture& texture, const stage::Rect& part,
                                      bool rotated = false) {
        return createWithSpriteFrame(stage::make<stage::SpriteFrame>(texture, part, rotated));
    }

    static WithHsv* createWithSpriteFrame(stage::SpriteFrame* frame) {
        return frame != nullptr ? stage::make<WithHsv>(frame) : nullptr;
    }

    static WithHsv* createWithSpriteFrameName(std::string_view name) {
        return createWithSpriteFrame(stage::SpriteFrameCache::current().get(name));
    }

    /// The sprite keeps its own program state, whatever it is offered.
    void setGLProgramState(stage::Material* /*state*/) {}
    void setMaterial(stage::Material* state) final { setGLProgramState(state); }

    void draw(stage::Renderer& renderer, const stage::DrawState& state) override {
        updateMatrix();
        Base::draw(renderer, state);
    }

    // Drawn through the matrix only where it changes a colour: a software rasteriser pays for the program's
    // arithmetic in every pixel, and most buttons show their art as it is.
    bool updateMatrix() override {
        const bool rebuilt = HsvProtocol::updateMatrix();
        if (rebuilt) {
            hsv_->setUniform(HsvUniform, getHsvMatrix());
            Base::setMaterial(changesColours() ? hsv_.get() : nullptr);
        }
        return rebuilt;
    }

private:
    stage::Ref<stage::Material> hsv_;
};

using SpriteWithHsv = WithHsv<stage::Sprite>;
using Scale9SpriteWithHsv = WithHsv<stage::NineSlice>;

} // namespace qo
