#pragma once

/// Where every program finds the parts of a vertex.
namespace stage::attribute {

inline constexpr unsigned Position = 0;
inline constexpr unsigned Point = 1;
inline constexpr unsigned Tint = 2;

} // namespace stage::attribute
