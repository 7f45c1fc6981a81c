#include "platform/stage/text/Font.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/render/Image.hpp"
#include "platform/stage/storage/FileSystem.hpp"
#include "platform/stage/text/Coverage.hpp"
#include "platform/stage/text/Utf8.hpp"

#include <SDL_ttf.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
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

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

/// Whether every table that the font's directory lists lies within the file. A font that was cut short still
/// opens, and draws its letters blank.
bool holdsItsTables(std::string_view bytes) {
    constexpr std::size_t DirectoryBytes = 12;
    constexpr std::size_t EntryBytes = 16;
    if (bytes.size() < DirectoryBytes) {
        return false;
    }
    if (bytes.starts_with("ttcf")) {
        return true; // A collection's faces have their directories elsewhere, and are taken as they are.
    }
    const std::size_t tables = bigEndianAt(bytes, 4, 2);
    if (bytes.size() < DirectoryBytes + tables * EntryBytes) {
        return false;
    }
    for (std::size_t entry = DirectoryBytes; entry < DirectoryBytes + tables * EntryBytes;
         entry += EntryBytes) {
        const std::uint64_t end =
            std::uint64_t{bigEndianAt(bytes, entry + 8, 4)} + bigEndianAt(bytes, entry + 12, 4);
        if (end > bytes.size()) {
            return false;
        }
    }
    return true;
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

bool provides(TTF_Font* face, char32_t code) {
    return TTF_GlyphIsProvided32(face, code) != 0;
}

/// The pixels of `surface`, a rendering in straight ARGB, shrunk or grown by `scale` with each pixel the mean
/// of those it covers, and laid with their top left corner at (left, top).
void resample(const SDL_Surface& surface, float scale, int left, int top, Image& pictures) {
    const int width = static_cast<int>(std::lround(static_cast<float>(surface.w) * scale));
    const int height = static_cast<int>(std::lround(static_cast<float>(surface.h) * scale));
    const auto sourceOf = [&](int at, int size) {
        return std::min(static_cast<int>(static_cast<float>(at) / scale), size);
    };
    for (int y = 0; y < height; ++y) {
        const int firstRow = sourceOf(y, surface.h - 1);
        const int endRow = std::max(sourceOf(y + 1, surface.h), firstRow + 1);
        for (int x = 0; x < width; ++x) {
            const int firstColumn = sourceOf(x, surface.w - 1);
            const int endColumn = std::max(sourceOf(x + 1, surface.w), firstColumn + 1);
            // Colours are weighed by their alpha, so that the clear pixels around a picture do not darken it.
            std::uint64_t red = 0, green = 0, blue = 0, alpha = 0, count = 0;
            for (int row = firstRow; row < endRow; ++row) {
                const auto* line = reinterpret_cast<const std::uint32_t*>(
                    static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{row} * surface.pitch);
                for (int column = firstColumn; column < endColumn; ++column, ++count) {
                    const std::uint32_t pixel = line[column];
                    const std::uint64_t a = pixel >> 24;
                    red += ((pixel >> 16) & 0xff) * a;
                    green += ((pixel >> 8) & 0xff) * a;
                    blue += (pixel & 0xff) * a;
                    alpha += a;
                }
            }
            const int px = left + x;
            const int py = top + y;
            if (alpha == 0 || px < 0 || py < 0 || px >= pictures.width() || py >= pictures.height()) {
                continue;
            }
            const auto covered = static_cast<std::uint8_t>(alpha / count);
            pictures.at(px, py) = {static_cast<std::uint8_t>(red / alpha),
                                   static_cast<std::uint8_t>(green / alpha),
                                   static_cast<std::uint8_t>(blue / alpha), covered};
        }
    }
}

} // namespace

struct Font::Run {
    std::string_view text;
    bool pictured = false;
};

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
    if (!holdsItsTables(faces->file)) {
        reportAsset(file, "is cut short");
        return nullptr;
    }
    return std::make_unique<Font>(std::move(faces));
}

std::unique_ptr<Font> Font::loadPictures(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return nullptr;
    }
    auto faces = std::make_unique<Faces>(std::string(std::istreambuf_iterator<char>(file), {}));
    if (!faces->measuring || !faces->painting || TTF_FontAscent(faces->measuring.get()) <= 0) {
        return nullptr;
    }
    return std::make_unique<Font>(std::move(faces));
}

Font::Font(std::unique_ptr<Faces> faces) : faces_(std::move(faces)) {}

Font::~Font() = default;

void Font::setFallback(std::shared_ptr<const LazyFont> pictures) {
    fallback_ = std::move(pictures);
}

const Font* Font::pictureFont() const {
    return fallback_ ? fallback_->get() : nullptr;
}

bool Font::canDraw(char32_t character) const {
    if (provides(faces_->measuring.get(), character)) {
        return true;
    }
    const Font* fallback = pictureFont();
    return fallback != nullptr && provides(fallback->faces_->measuring.get(), character);
}

const Font* LazyFont::get() const {
    if (!std::exchange(read_, true)) {
        font_ = Font::loadPictures(path_);
    }
    return font_.get();
}

std::vector<Font::Run> Font::runsOf(std::string_view line) const {
    std::vector<Run> runs;
    char32_t previous = 0;
    for (auto next = line.begin(); next != line.end();) {
        const auto start = next;
        const char32_t code = utf8::unchecked::next(next);
        const bool continues = !runs.empty() && (continuesCharacter(code) || previous == Joiner);
        previous = code;
        const bool pictured =
            continues ? runs.back().pictured : !provides(faces_->measuring.get(), code) && canDraw(code);
        if (runs.empty() || runs.back().pictured != pictured) {
            runs.push_back({std::string_view(start, next), pictured});
        } else {
            runs.back().text = std::string_view(runs.back().text.begin(), next);
        }
    }
    return runs;
}

float Font::ascent() const {
    return static_cast<float>(TTF_FontAscent(faces_->measuring.get())) / MeasuringSize;
}

float Font::lineHeight() const {
    return static_cast<float>(TTF_FontLineSkip(faces_->measuring.get())) / MeasuringSize;
}

float Font::widthOf(std::string_view line) const {
    float width = 0;
    for (const Run& run : runsOf(line)) {
        width += run.pictured ? widthOfPictures(run.text) : widthOfLetters(run.text);
    }
    return width;
}

float Font::widthOfLetters(std::string_view run) const {
    int pixels = 0;
    TTF_SizeUTF8(faces_->measuring.get(), std::string(run).c_str(), &pixels, nullptr);
    return static_cast<float>(pixels) / MeasuringSize;
}

/// Pictures come in one size, which is scaled so that they reach as high as this font's ascent.
float Font::widthOfPictures(std::string_view run) const {
    TTF_Font* face = pictureFont()->faces_->measuring.get();
    int pixels = 0;
    TTF_SizeUTF8(face, std::string(run).c_str(), &pixels, nullptr);
    return static_cast<float>(pixels) * ascent() / static_cast<float>(TTF_FontAscent(face));
}

bool Font::paint(std::string_view line, float pixelsPerEm, int x, int baseline, Coverage& target,
                 Image& pictures) const {
    float pen = static_cast<float>(x);
    bool pictured = false;
    for (const Run& run : runsOf(line)) {
        const int left = static_cast<int>(std::lround(pen));
        if (run.pictured) {
            paintPictures(run.text, pixelsPerEm, left, baseline, pictures);
            pen += widthOfPictures(run.text) * pixelsPerEm;
            pictured = true;
            continue;
        }
        pen += widthOfLetters(run.text) * pixelsPerEm;
        TTF_Font* face = faces_->painting.get();
        const int size = static_cast<int>(std::lround(std::max(pixelsPerEm, 1.0f) * FinePointsPerPixel));
        if (std::exchange(faces_->paintingSize, size) != size) {
            TTF_SetFontSizeDPI(face, size, FineDpi, FineDpi);
        }
        const Surface surface(TTF_RenderUTF8_Shaded(face, std::string(run.text).c_str(), {}, {}),
                              SDL_FreeSurface);
        if (!surface) {
            continue;
        }
        // A shaded surface's palette indices are the coverage itself.
        const SDL_Point origin = penOn(*surface, face, run.text);
        for (int row = 0; row < surface->h; ++row) {
            const auto* values =
                static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{row} * surface->pitch;
            for (int column = 0; column < surface->w; ++column) {
                target.cover(left - origin.x + column, baseline - origin.y + row, values[column]);
            }
        }
    }
    return pictured;
}

void Font::paintPictures(std::string_view run, float pixelsPerEm, int x, int baseline,
                         Image& pictures) const {
    TTF_Font* face = pictureFont()->faces_->painting.get();
    // Only a blended rendering keeps the colours.
    const Surface rendered(TTF_RenderUTF8_Blended(face, std::string(run).c_str(), {255, 255, 255, 255}),
                           SDL_FreeSurface);
    if (!rendered) {
        return;
    }
    const Surface surface(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0),
                          SDL_FreeSurface);
    if (!surface) {
        return;
    }
    const float ascentPixels = static_cast<float>(TTF_FontAscent(face));
    const float scale = ascent() * pixelsPerEm / ascentPixels;
    resample(*surface, scale, x, baseline - static_cast<int>(std::lround(ascentPixels * scale)), pictures);
}

} // namespace stage
