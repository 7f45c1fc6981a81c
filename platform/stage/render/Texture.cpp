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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->width(), image->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // One level at a time: a mix of two is softer, and twice the work for a software rasteriser.
    const bool mipmapped = filter_ == Filter::Mipmapped && canHaveMipmaps(image->extent());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return true;
}

} // namespace stage
