/*
 * Draws a picture as a grid of three by three cells: the cuts along each axis are reckoned both in
 * points on the node and in fractions of the picture, and each cell is filled with its part of one
 * paint.
 */
#include "platform/stage/render/NineSlice.hpp"

#include "platform/stage/render/Renderer.hpp"

namespace stage {
namespace {

/// The four lines that cut one axis into three.
struct Cuts {
    std::array<float, 4> shown;   ///< In points.
    std::array<float, 4> picture; ///< In fractions.

    /// Borders that do not fit shrink together.
    Cuts(float length, float pictureLength, float low, float high) {
        // Borders of 30 and 10 on a length of 20 get a fit of 0.5: the cuts fall at 0, 15, 15 and
        // 20, and the middle is empty.
        const float fit = low + high > length ? length / (low + high) : 1;
        shown = {0, low * fit, length - high * fit, length};
        // Not scaled by the fit, so a shrunken border still shows the whole border of the picture.
        picture = {0, low / pictureLength, 1 - high / pictureLength, 1};
    }
};

Rect cell(const std::array<float, 4>& xs, const std::array<float, 4>& ys, std::size_t column,
          std::size_t row) {
    return Rect::between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
}

} // namespace

void NineSlice::setFrame(SpriteFrame* frame) {
    // Read before the base call, so that the size set earlier can be put back after it.
    const Size size = contentSize();
    Sprite::setFrame(frame);
    if (size != Size{}) {
        setContentSize(size);
    }
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    if (!sliced_ || frame() == nullptr) {
        Sprite::draw(renderer, state);
        return;
    }
    const Size picture = frame()->size();
    const Size third = picture / 3;
    const auto [left, top, right, bottom] =
        insets_ == Insets{} ? Insets{third.width, third.height, third.width, third.height} : insets_;
    const Cuts across(contentSize().width, picture.width, left, right);
    // The y axis points up here, so the bottom border is the low one.
    const Cuts up(contentSize().height, picture.height, bottom, top);

    const Paint whole = paint();
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            renderer.fill(state, cell(across.shown, up.shown, column, row),
                          whole.part(cell(across.picture, up.picture, column, row)));
        }
    }
}

} // namespace stage
