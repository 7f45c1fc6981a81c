#include "platform/stage/render/FrameRecord.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace stage {

namespace {

// Over the triangle at `a`, `b` and `c`, in pixels and in texels: the map from pixels to texels is
// t * inverse(p), with the sides from `a` as the columns of p and t; a pixel's step in some direction spans
// at most its largest singular value, which bounds what the driver measures along the screen's axes.
double mostStretch(const std::array<Vec2, 3>& pixels, const std::array<Vec2, 3>& texels) {
    const Vec2 p1 = pixels[1] - pixels[0];
    const Vec2 p2 = pixels[2] - pixels[0];
    const Vec2 t1 = texels[1] - texels[0];
    const Vec2 t2 = texels[2] - texels[0];
    const double area = double{p1.x} * p2.y - double{p2.x} * p1.y;
    if (area == 0) {
        return 0;
    }
    // The map, as the rows (a b) and (c d).
    const double a = (double{t1.x} * p2.y - double{t2.x} * p1.y) / area;
    const double b = (double{t2.x} * p1.x - double{t1.x} * p2.x) / area;
    const double c = (double{t1.y} * p2.y - double{t2.y} * p1.y) / area;
    const double d = (double{t2.y} * p1.x - double{t1.y} * p2.x) / area;
    const double squares = a * a + b * b + c * c + d * d;
    const double determinant = a * d - b * c;
    const double spread = std::sqrt(std::max(0.0, squares * squares - 4 * determinant * determinant));
    return std::sqrt((squares + spread) / 2);
}

Vec2 inPixels(const FrameVertex& corner, Vec2 pixelsPerUnit) {
    return {corner.position.x * pixelsPerUnit.x, corner.position.y * pixelsPerUnit.y};
}

} // namespace

float pixelsCovered(std::span<const FrameVertex> corners, Vec2 pixelsPerUnit) {
    const auto at = [&](std::size_t i) { return inPixels(corners[i], pixelsPerUnit); };
    const auto triangle = [](Vec2 a, Vec2 b, Vec2 c) {
        return std::abs(double{b.x - a.x} * (c.y - a.y) - double{c.x - a.x} * (b.y - a.y)) / 2;
    };
    return static_cast<float>(triangle(at(0), at(1), at(2)) + triangle(at(0), at(2), at(3)));
}

// Each of the two triangles that the quadrilateral is drawn as: a radial progress draws quadrilaterals that
// are not parallelograms.
float mostTexelsPerPixel(std::span<const FrameVertex> corners, Extent texels, Vec2 pixelsPerUnit) {
    std::array<Vec2, RecordedFrame::Corners> pixels;
    std::array<Vec2, RecordedFrame::Corners> points;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = inPixels(corners[i], pixelsPerUnit);
        points[i] = {corners[i].point.x * static_cast<float>(texels.width),
                     corners[i].point.y * static_cast<float>(texels.height)};
    }
    return static_cast<float>(
        std::max(mostStretch({pixels[0], pixels[1], pixels[2]}, {points[0], points[1], points[2]}),
                 mostStretch({pixels[0], pixels[2], pixels[3]}, {points[0], points[2], points[3]})));
}

} // namespace stage
