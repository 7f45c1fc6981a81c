#include "platform/stage/render/Texture.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/render/TextureCache.hpp"
#include "platform/stage/render/TextureLevels.hpp"

#include <GLES2/gl2.h>

#include <bit>
#include <utility>

namespace stage {

namespace texturing {

const ResidencyPolicy& policyOf() {
    static const ResidencyPolicy standing;
    const TextureCache* cache = TextureCache::currentIfAny();
    return cache != nullptr ? cache->policy() : standing;
}

void upload(std::span<const Color> pixels, Extent extent, int level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, extent.width, extent.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
}

void put(int level, int x, int y, std::span<const Color> pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, static_cast<int>(pixels.size()), 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
}

void makeLevels(std::span<const Extent> levels) {
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const Extent extent = levels[level];
        glTexImage2D(GL_TEXTURE_2D, static_cast<int>(level), GL_RGBA, extent.width, extent.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        const std::vector<Color> clear(static_cast<std::size_t>(extent.width));
        for (int y = 0; y < extent.height; ++y) {
            put(static_cast<int>(level), 0, y, clear);
        }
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

} // namespace texturing

using namespace texturing;

namespace {

int uploads = 0; // Textures are drawn on the engine's thread alone.

/// A software driver takes longer to make them itself.
void uploadMipmaps(Image image) {
    Extent extent = image.extent();
    for (int level = 1; extent != Extent{1, 1}; ++level) {
        extent = halveInPlace(image.pixels(), extent);
        upload(image.pixels(), extent, level);
    }
}

void sampleMipmaps(bool mipmaps) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

} // namespace

Texture::Texture(Extent extent, Source source, Filter filter)
    : extent_(extent), source_(std::move(source)), filter_(filter) {}

Texture::Texture(Extent extent, GpuHandle handle)
    : extent_(extent), filter_(Filter::Linear), handle_(std::move(handle)), opaque_(true) {}

Texture::Texture(Image image, Filter filter)
    : extent_(image.extent()), source_([kept = std::move(image)] { return kept; }), filter_(filter) {}

bool Texture::load() {
    if (stale_) {
        sharpenElsewhere();
        handle_ = {};
        stale_ = false;
    }
    if (handle_ || !source_) {
        return isLoaded();
    }
    if (resident_ && !mustWait_) {
        startSharpening();
        if (!(sharper_ ? isReady(sharper_->levels) : isReady(ahead_))) {
            return true;
        }
    }
    if (sharper_) {
        if (const auto taken = takeSharper()) {
            return *taken;
        }
    }
    resident_.reset();
    mustWait_ = false;
    std::optional<Image> image = ahead_.valid() ? ahead_.get() : std::nullopt;
    if (!image && rows_) {
        if (const auto loaded = loadByRows()) {
            return *loaded;
        }
    }
    if (!image) {
        image = source_();
    }
    if (!image || image->pixels().empty() || !fitsTheDevice(image->extent())) {
        source_ = nullptr;
        return false;
    }
    opaque_ = image->premultiply();
    // Halved after premultiplying, the picture is what its mipmap would have been. A worker may have
    // shrunk it to the screen's size already.
    const int halvings = shrinksForScreen_ ? halvingsForScreen(image->extent()) : 0;
    for (int i = 0; i < halvings; ++i) {
        image->halve();
    }
    const ForScreen fit = forScreen(extent_);
    const bool resampled = shrinksForScreen_ && fit.resampled(extent_);
    if (resampled && image->extent() == extent_) {
        image->shrinkTo(fit.texels);
    }
    shrunk_ = halvings > 0 || (resampled && image->extent() == fit.texels);

    makeHandle();

    // One level at a time: a mix of two is softer, and twice the work for a software rasteriser.
    uploaded_ = image->extent();
    const bool mipmapped = wantsMipmaps_ && canHaveMipmaps(image->extent());
    setMipmapped(mipmapped);
    packed_ = layParts(uploaded_, mipmapped);
    if (packed_) {
        uploadParts(std::move(*image));
        return true;
    }
    upload(image->pixels(), image->extent(), 0);
    if (mipmapped) {
        uploadMipmaps(std::move(*image));
    }
    return true;
}

bool Texture::layPartsOf(SheetParts& parts, Extent texels, bool mipmapped) const {
    return packsParts_ && !parts.empty() &&
           parts.lay(texels, static_cast<float>(extent_.width) / static_cast<float>(texels.width), mipmapped,
                     policyOf().mostOfASheetPacked) &&
           canHaveMipmaps(parts.extent());
}

int Texture::uploadsSoFar() {
    return uploads;
}

void Texture::makeHandle() {
    unheldParts_.clear(); // Each upload holds every part planned so far.
    ++uploads;
    ++version_;
    GLuint name = 0;
    glGenTextures(1, &name);
    handle_ = {name, [](GLuint dead) { glDeleteTextures(1, &dead); }};
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

bool Texture::unloadIfUndrawnFor(int frames) {
    if (!handle_ || frames_ - drawnAt_ <= frames || resident_ || sharper_ || ahead_.valid() || held_) {
        return false;
    }
    log(LogLevel::Debug, StageTag,
        format("A picture of %dx%d is given back, no longer drawn", extent_.width, extent_.height));
    // As it was planned, with every part that was drawn, it is decoded once when it is drawn again.
    handle_ = {};
    stale_ = false;
    mustWait_ = false;
    unheldParts_.clear();
    lately_.clear();
    latelyFrom_ = frames_;
    return true;
}

// The drawing of the frame has planned the texture afresh, as it would after `unload`: the held pixels serve
// where that plan is the one that they were uploaded for.
void Texture::takeUpHeld() {
    if (!held_) {
        return;
    }
    Held held = std::move(*held_);
    held_.reset();
    // Pixels that a lost context took with it serve nothing.
    if (handle_ || !held.handle || !source_) {
        return;
    }
    const Extent planned = texels();
    const bool packed = layParts(planned, wantsMipmaps_ && canHaveMipmaps(planned));
    if (planned == held.uploaded && wantsMipmaps_ == held.wantsMipmaps && packed == held.packed &&
        (!packed || parts_.laidOutAs(held.parts))) {
        handle_ = std::move(held.handle);
        uploaded_ = held.uploaded;
        shrunk_ = held.shrunk;
        packed_ = packed;
        opaque_ = held.opaque;
        sampling_ = held.sampling;
    }
}

// Each level of the parts is copied from the level of the sheet that it stands for, the sheet halved in place
// as the copying goes down its levels.
void Texture::uploadParts(Image sheet) const {
    makeLevels(parts_.levels());
    Extent sheetLevel = sheet.extent();
    for (int level = 0; level <= parts_.deepestSource(); ++level) {
        if (level > 0) {
            sheetLevel = halveInPlace(sheet.pixels(), sheetLevel);
        }
        parts_.copy(sheet.pixels(), sheetLevel, level, put);
    }
}

void Texture::setMipmapped(bool mipmapped) {
    sampling_ = {.mipmapped = mipmapped, .levels = mipmapped};
    sampleMipmaps(mipmapped);
}

void Texture::sampleLevels(bool levels) const {
    Sampling& sampling = *drawn().sampling;
    const bool sampled = levels && sampling.mipmapped;
    if (std::exchange(sampling.levels, sampled) != sampled) {
        sampleMipmaps(sampled);
    }
}

Extent Texture::texels() const {
    if (handle_ && !stale_) {
        return uploaded_;
    }
    return shrinksForScreen_ ? forScreen(extent_).texels : extent_;
}

} // namespace stage
