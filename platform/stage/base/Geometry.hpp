#pragma once

#include <algorithm>
#include <cmath>

namespace stage {

/// A point or an offset. The y axis points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

namespace anchor {
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 Middle{0.5f, 0.5f};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
} // namespace anchor

struct Size {
    float width = 0;
    float height = 0;

    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 center() const { return at(anchor::Middle); }
    constexpr Size scaled(Vec2 factors) const { return {width * factors.x, height * factors.y}; }

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    static constexpr Rect between(Vec2 a, Vec2 b) {
        const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {low, {std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y}};
    }

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }

    constexpr Rect united(const Rect& other) const {
        return between({std::min(left(), other.left()), std::min(bottom(), other.bottom())},
                       {std::max(right(), other.right()), std::max(top(), other.top())});
    }

    /// Has no area where the two do not overlap.
    constexpr Rect intersected(const Rect& other) const {
        const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
        return {low,
                {std::max(std::min(right(), other.right()) - low.x, 0.0f),
                 std::max(std::min(top(), other.top()) - low.y, 0.0f)}};
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map, given by where it sends the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Transform placing(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) {
            return {{scale.x, 0}, {0, scale.y}, position};
        }
        const float radians = degrees * 0.017453292f;
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
    }

    constexpr Vec2 applyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToOffset(point) + origin; }

    /// The upright box around the mapped rectangle.
    constexpr Rect bounds(const Rect& rect) const {
        return Rect::between(apply(rect.origin), apply({rect.right(), rect.top()}))
            .united(Rect::between(apply({rect.left(), rect.top()}), apply({rect.right(), rect.bottom()})));
    }

    /// `inner` first, then this one.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToOffset(inner.xAxis), applyToOffset(inner.yAxis), apply(inner.origin)};
    }

    /// A map that flattens the plane has no inverse: the result then gives points that no rectangle contains.
    Transform inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        const float factor = determinant == 0 ? NAN : 1 / determinant;
        Transform result{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor, {}};
        result.origin = -result.applyToOffset(origin);
        return result;
    }
};

} // namespace stage
