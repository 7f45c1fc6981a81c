#include "platform/stage/render/Texture.hpp"

#include "platform/stage/base/Log.hpp"

#include <GLES2/gl2.h>

#include <bit>

namespace stage {
namespace {

/// Filtering premultiplied pixels leaves no dark fringe around a shape. Returns whether all were opaque.
bool premultiply(Image& image) {
    bool opaque = true;
    for (Color& pixel : image.pixels()) {
        if (pixel.a != Opaque) {
            opaque = false;
            pixel = pixel * Color{pixel.a, pixel.a, pixel.a};
        }
    }
    return opaque;
}

/// Overwrites the start of `pixels` with the next smaller mipmap, in which each pixel is the mean of four.
Extent halve(std::span<Color> pixels, Extent extent) {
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

void upload(std::span<const Color> pixels, Extent extent, int level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, extent.width, extent.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
}

/// A software driver takes longer to make them itself.
void uploadMipmaps(Image image) {
    Extent extent = image.extent();
    for (int level = 1; extent != Extent{1, 1}; ++level) {
        extent = halve(image.pixels(), extent);
        upload(image.pixels(), extent, level);
    }
}

bool canHaveMipmaps(Extent extent) {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions.find("GL_OES_texture_npot") != std::string_view::npos ||
           (std::has_single_bit<unsigned>(extent.width) && std::has_single_bit<unsigned>(extent.height));
}

bool fitsTheDevice(Extent extent) {
    GLint longestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
    if (std::max(extent.width, extent.height) <= longestSide) {
        return true;
    }
    log(LogLevel::Error, StageTag,
        format("A picture of %dx%d is too large to draw", extent.width, extent.height));
    return false;
}

} // namespace

Texture::Texture(Extent extent, Source source, Filter filter)
    : extent_(extent), source_(std::move(source)), filter_(filter) {}

Texture::Texture(Image image, Filter filter)
    : extent_(image.extent()), source_([kept = std::move(image)] { return kept; }), filter_(filter) {}

bool Texture::load() {
    if (handle_ || !source_) {
        return isLoaded();
    }
    std::optional<Image> image = source_();
    if (!image || image->pixels().empty() || !fitsTheDevice(image->extent())) {
        source_ = nullptr;
        return false;
    }
    opaque_ = premultiply(*image);

    GLuint name = 0;
    glGenTextures(1, &name);
    handle_ = {name, [](GLuint dead) { glDeleteTextures(1, &dead); }};
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // One level at a time: a mix of two is softer, and twice the work for a software rasteriser.
    const bool mipmapped = filter_ == Filter::Mipmapped && canHaveMipmaps(image->extent());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    upload(image->pixels(), image->extent(), 0);
    if (mipmapped) {
        uploadMipmaps(std::move(*image));
    }
    return true;
}

} // namespace stage
