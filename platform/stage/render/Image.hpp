#pragma once

#include "platform/stage/base/Color.hpp"
#include "platform/stage/base/Geometry.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace stage {

/// A size in whole pixels.
struct Extent {
    int width = 0;
    int height = 0;

    constexpr Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }

    constexpr bool operator==(const Extent&) const = default;
};

/// Overwrites the start of `pixels`, of that extent, with the picture at half the size, in which each pixel
/// is the mean of four, and gives its extent.
Extent halveInPlace(std::span<Color> pixels, Extent extent);

/// Writes into `half` the row that `top` and `bottom`, of `width`, make at half the size, as `halveInPlace`
/// does; `half` may overlap `top` from its start.
void halveRows(std::span<const Color> top, std::span<const Color> bottom, int width, std::span<Color> half);

/// As `Image::premultiply` does, for pixels held elsewhere. Returns whether all are opaque.
bool premultiplyInPlace(std::span<Color> pixels);

/// Takes each row of a picture decoded a row at a time, from the top.
using RowTaker = std::function<void(int y, std::span<Color> row)>;

/// Shrinks a picture that comes a row at a time, from the top, to a smaller extent: each of its pixels is the
/// mean of the area of the picture that it covers, as a mipmap's is of its four.
class RowShrinker {
public:
    RowShrinker(Extent from, Extent to);

    /// Takes the next row of the picture, and gives each row of the smaller one as soon as it is whole.
    void take(std::span<const Color> row, const RowTaker& give);

private:
    Extent from_;
    Extent to_;
    int taps_ = 0;              ///< The picture's columns that each of the smaller one's mixes,
    std::vector<int> firsts_;   ///< from this one,
    std::vector<float> shares_; ///< each with this share of it, `taps_` for each column.
    std::vector<float> line_;   ///< The row taken, at the smaller width, four channels a pixel.
    std::vector<float> sums_;   ///< Of the smaller one's row under way.
    std::vector<Color> made_;
    int taken_ = 0; ///< Rows of the picture.
    int given_ = 0; ///< Rows of the smaller one.
};

enum class RowsDecoded {
    Whole,
    Damaged,
    NotByRows, ///< Not a PNG that gives its rows in turn, or not of the extent asked.
};

/// Pixels in memory, row by row from the top, with alpha not premultiplied until `premultiply`.
class Image {
public:
    Image() = default;
    explicit Image(Extent extent, Color fill = {0, 0, 0, 0});

    /// Takes the bytes of a PNG or JPEG file. Nothing when they are neither, or damaged.
    static std::optional<Image> decode(std::string_view bytes);

    /// Decodes a PNG file's bytes a row at a time, so that only a row is held, for a picture of `extent`.
    static RowsDecoded decodeRows(std::string_view bytes, Extent extent, const RowTaker& take);

    /// The size that a PNG or JPEG file declares. Reads only its header.
    static std::optional<Extent> measure(const std::filesystem::path& file);

    bool savePng(const std::filesystem::path& file) const;

    /// Multiplies each colour by its alpha, once: filtering premultiplied pixels leaves no dark fringe around
    /// a shape. A picture decoded from a file without alpha needs nothing. Returns whether all are opaque.
    bool premultiply();

    /// To half the width and height, the pixels of each square of four mixed, and gives back the memory.
    void halve();
    /// To `extent`, no larger than it is, as a `RowShrinker` makes it.
    void shrinkTo(Extent extent);

    Extent extent() const { return extent_; }
    int width() const { return extent_.width; }
    int height() const { return extent_.height; }

    std::span<Color> pixels() { return pixels_; }
    std::span<const Color> pixels() const { return pixels_; }
    Color& at(int x, int y) { return pixels_[indexOf(x, y)]; }
    Color at(int x, int y) const { return pixels_[indexOf(x, y)]; }

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * extent_.width + x; }

    Extent extent_;
    std::vector<Color> pixels_;
    bool premultiplied_ = false;
    bool opaque_ = false; ///< Known once premultiplied.
};

} // namespace stage
