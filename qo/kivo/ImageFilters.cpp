/*
 * Blurs an image along its rows, transposes it, and does both again, so that one row filter serves
 * both directions and the second transpose restores the orientation. The weights are applied in
 * fixed point. A radius of 0 or less leaves the image as it is.
 */
#include "qo/kivo/ImageFilters.hpp"

namespace qo::image {
namespace {

using stage::Color;
using stage::Image;

constexpr int FractionBits = 24;
constexpr std::uint64_t One = std::uint64_t{1} << FractionBits;

void blurRow(std::span<Color> row, int radius) {
    // Neighbours must be read from a copy, as the row is overwritten from left to right.
    const std::vector<Color> before(row.begin(), row.end());
    const int last = static_cast<int>(row.size()) - 1;
    const auto peak = static_cast<std::uint64_t>(radius) + 1;
    // The weights sum to peak squared, and this is its rounded reciprocal: radius 1 has weights 1,
    // 2, 1 and a share of One / 4, so the middle of 0, 100, 0 becomes 50.
    const std::uint64_t share = (One + peak * peak / 2) / (peak * peak);
    for (int x = 0; x <= last; ++x) {
        for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
            std::uint64_t sum = 0;
            for (int offset = -radius; offset <= radius; ++offset) {
                sum += (peak - std::abs(offset)) * (before[std::clamp(x + offset, 0, last)].*channel);
            }
            row[x].*channel = static_cast<std::uint8_t>(
                std::min<std::uint64_t>((sum * share + One / 2) >> FractionBits, 255));
        }
    }
}

Image blurRowsAndTranspose(Image image, int radius, int passes) {
    const auto width = static_cast<std::size_t>(image.width());
    for (std::size_t start = 0; start < image.pixels().size(); start += width) {
        for (int pass = 0; pass < passes; ++pass) {
            blurRow(image.pixels().subspan(start, width), radius);
        }
    }
    return transpose(image);
}

} // namespace

Image transpose(const Image& image) {
    Image turned({image.height(), image.width()});
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            turned.at(y, x) = image.at(x, y);
        }
    }
    return turned;
}

void tentBlur1D(Image& image, int radius, int passes) {
    if (radius > 0) {
        image = blurRowsAndTranspose(blurRowsAndTranspose(std::move(image), radius, passes), radius, passes);
    }
}

} // namespace qo::image
