#include "platform/stage/text/Font.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/storage/FileSystem.hpp"
#include "platform/stage/text/Coverage.hpp"

#include <SDL_ttf.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace stage {
namespace {

/// Text is measured so large that rounding to pixels does not show.
constexpr int MeasuringSize = 1024;

/// Sizes are whole points, but at this resolution a point is an eighteenth of a pixel.
constexpr unsigned FineDpi = 4;
constexpr float FinePointsPerPixel = 72.0f / FineDpi;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The library counts its users.
struct LibraryUse {
    LibraryUse() { TTF_Init(); }
    LibraryUse(const LibraryUse&) = delete;
    ~LibraryUse() { TTF_Quit(); }
};

Face openFace(const std::string& file, int hinting) {
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    Face face(TTF_OpenFontRW(source, SDL_TRUE, MeasuringSize), TTF_CloseFont);
    if (face) {
        TTF_SetFontHinting(face.get(), hinting);
    }
    return face;
}

/// Where the pen started on a rendered line. The surface grows to hold whatever leaves the line's box, such
/// as stacked diacritics, and does not say to which side. Shaping moves marks up but never down, so the
/// bottom can be told from the glyphs' own metrics.
SDL_Point penOn(const SDL_Surface& surface, TTF_Font* face, std::string_view line) {
    int overhang = 0;
    int depth = TTF_FontHeight(face) - TTF_FontAscent(face);
    for (auto next = line.begin(); next != line.end();) {
        const bool first = next == line.begin();
        int left = 0;
        int bottom = 0;
        TTF_GlyphMetrics32(face, utf8::unchecked::next(next), &left, nullptr, &bottom, nullptr, nullptr);
        overhang = first ? std::max(-left, 0) : overhang;
        depth = std::max(depth, -bottom);
    }
    return {overhang, surface.h - depth};
}

} // namespace

struct Font::Faces {
    explicit Faces(std::string content) : file(std::move(content)) {}

    LibraryUse library;
    std::string file;
    Face measuring = openFace(file, TTF_HINTING_NONE);

    /// Fitted to the pixel rows only, so that a line is as wide as it was measured.
    Face painting = openFace(file, TTF_HINTING_LIGHT_SUBPIXEL);
    int paintingSize = 0;
};

std::unique_ptr<Font> Font::load(std::string_view file) {
    std::optional<std::string> content = FileSystem::current().read(file);
    if (!content) {
        return nullptr;
    }
    auto faces = std::make_unique<Faces>(std::move(*content));
    if (!faces->measuring || !faces->painting) {
        reportAsset(file, "is not a TrueType font");
        return nullptr;
    }
    return std::make_unique<Font>(std::move(faces));
}

Font::Font(std::unique_ptr<Faces> faces) : faces_(std::move(faces)) {}

Font::~Font() = default;

float Font::ascent() const {
    return static_cast<float>(TTF_FontAscent(faces_->measuring.get())) / MeasuringSize;
}

float Font::lineHeight() const {
    return static_cast<float>(TTF_FontLineSkip(faces_->measuring.get())) / MeasuringSize;
}

float Font::widthOf(std::string_view line) const {
    int width = 0;
    TTF_SizeUTF8(faces_->measuring.get(), std::string(line).c_str(), &width, nullptr);
    return static_cast<float>(width) / MeasuringSize;
}

void Font::paint(std::string_view line, float pixelsPerEm, int x, int baseline, Coverage& target) const {
    TTF_Font* face = faces_->painting.get();
    const int size = static_cast<int>(std::lround(std::max(pixelsPerEm, 1.0f) * FinePointsPerPixel));
    if (std::exchange(faces_->paintingSize, size) != size) {
        TTF_SetFontSizeDPI(face, size, FineDpi, FineDpi);
    }
    const Surface surface(TTF_RenderUTF8_Shaded(face, std::string(line).c_str(), {}, {}), SDL_FreeSurface);
    if (!surface) {
        return;
    }
    // A shaded surface's palette indices are the coverage itself.
    const SDL_Point pen = penOn(*surface, face, line);
    for (int row = 0; row < surface->h; ++row) {
        const auto* values =
            static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{row} * surface->pitch;
        for (int column = 0; column < surface->w; ++column) {
            target.cover(x - pen.x + column, baseline - pen.y + row, values[column]);
        }
    }
}

} // namespace stage
