#include "platform/stage/render/Image.hpp"

#include <SDL_image.h>

#include <array>
#include <fstream>
#include <memory>
#include <sstream>

namespace stage {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JpegSignature = "\xff\xd8";

/// A few downloaded bytes can declare gigabytes of pixels.
constexpr std::int64_t LongestSide = 16384;

std::int64_t readBigEndian(std::istream& stream, int bytes) {
    std::int64_t value = 0;
    while (bytes-- > 0) {
        value = value << 8 | (stream.get() & 0xff);
    }
    return value;
}

std::optional<Extent> checked(const std::istream& stream, std::int64_t width, std::int64_t height) {
    if (!stream || std::min(width, height) < 1 || std::max(width, height) > LongestSide) {
        return std::nullopt;
    }
    return Extent{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Extent> measurePng(std::istream& stream) {
    constexpr int WidthOffset = 16;
    stream.seekg(WidthOffset);
    const auto width = readBigEndian(stream, 4);
    return checked(stream, width, readBigEndian(stream, 4));
}

/// Skips segments up to the one that starts the frame.
std::optional<Extent> measureJpeg(std::istream& stream) {
    stream.seekg(JpegSignature.size());
    while (stream.get() == 0xff) {
        const int marker = stream.get();
        const auto length = readBigEndian(stream, 2);
        if (marker >= 0xc0 && marker <= 0xc2) {
            stream.ignore(); // The precision.
            const auto height = readBigEndian(stream, 2);
            return checked(stream, readBigEndian(stream, 2), height);
        }
        stream.ignore(std::max<std::int64_t>(length - 2, 0));
    }
    return std::nullopt;
}

std::optional<Extent> measureStream(std::istream&& stream) {
    std::array<char, PngSignature.size()> buffer{};
    stream.read(buffer.data(), buffer.size());
    const std::string_view start(buffer.data(), buffer.size());
    if (start == PngSignature) {
        return measurePng(stream);
    }
    return start.starts_with(JpegSignature) ? measureJpeg(stream) : std::nullopt;
}

/// A surface over the image's own pixels.
Surface surfaceOver(const Image& image) {
    static_assert(sizeof(Color) == 4);
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels().data()), image.width(),
                                               image.height(), 32, image.width() * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

} // namespace

Extent halveInPlace(std::span<Color> pixels, Extent extent) {
    const Extent half{std::max(extent.width / 2, 1), std::max(extent.height / 2, 1)};
    const int right = extent.width > 1 ? 1 : 0;
    const int down = extent.height > 1 ? extent.width : 0;
    auto next = pixels.begin();
    for (std::ptrdiff_t y = 0; y < half.height; ++y) {
        for (std::ptrdiff_t x = 0; x < half.width; ++x) {
            const auto corner = pixels.begin() + 2 * (y * extent.width + x);
            const auto mean = [&](std::uint8_t Color::* channel) {
                const auto at = [&](int offset) { return corner[offset].*channel; };
                return static_cast<std::uint8_t>((at(0) + at(right) + at(down) + at(down + right) + 2) / 4);
            };
            *next++ = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
        }
    }
    return half;
}

void Image::halve() {
    extent_ = halveInPlace(pixels_, extent_);
    pixels_.resize(indexOf(0, extent_.height));
    pixels_.shrink_to_fit();
}

Image::Image(Extent extent, Color fill) : extent_(extent), pixels_(indexOf(0, extent.height), fill) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    // Once, before any thread decodes: the library counts its users unguarded at each first use.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (!measureStream(std::istringstream(std::string(bytes)))) {
        return std::nullopt;
    }
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                          SDL_FreeSurface);
    if (!decoded) {
        return std::nullopt;
    }
    Image image({decoded->w, decoded->h});
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(image).get(), nullptr) != 0) {
        return std::nullopt;
    }
    return image;
}

std::optional<Extent> Image::measure(const std::filesystem::path& file) {
    return measureStream(std::ifstream(file, std::ios::binary));
}

bool Image::savePng(const std::filesystem::path& file) const {
    return !pixels_.empty() && IMG_SavePNG(surfaceOver(*this).get(), file.c_str()) == 0;
}

} // namespace stage
