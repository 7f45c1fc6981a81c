#include "platform/stage/render/Image.hpp"

#include "platform/stage/base/Log.hpp"

#include <SDL_image.h>
#include <dlfcn.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

namespace stage {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The picture library, with all that it brings (TIFF, WebP, ...), takes a third of the time that loading the
/// game's libraries does, and the first picture is decoded on a worker while the window opens: so it is
/// loaded by the first picture that it reads or writes.
struct PictureLibrary {
    static const PictureLibrary& get() {
        static const PictureLibrary library;
        return library;
    }

    PictureLibrary() : handle(dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL)) {
        if (handle == nullptr || !find()) {
            log(LogLevel::Error, StageTag, format("no JPEG picture can be read: %s", dlerror()));
            return;
        }
        // Once, before any thread decodes: the library counts its users unguarded at each first use.
        init(IMG_INIT_PNG | IMG_INIT_JPG);
    }

    template <typename Function>
    bool bind(Function*& function, const char* name) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the loader hands out functions
        // untyped.
        function = reinterpret_cast<Function*>(dlsym(handle, name));
        return function != nullptr;
    }

    bool find() {
        return bind(init, "IMG_Init") && bind(load, "IMG_Load_RW") && bind(savePng, "IMG_SavePNG");
    }

    bool isLoaded() const { return savePng != nullptr; }

    void* handle = nullptr;
    int (*init)(int) = nullptr;
    SDL_Surface* (*load)(SDL_RWops*, int) = nullptr;
    int (*savePng)(SDL_Surface*, const char*) = nullptr;
};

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

/// What is wrong with a file is reported by its name, higher up.
void quietly(png_structp, png_const_charp) {}

/// Reads a PNG file's bytes for the library, which ends a file that is cut short as it ends a damaged one.
struct PngBytes {
    std::string_view left;

    static void read(png_structp png, png_bytep into, png_size_t count) {
        auto& bytes = *static_cast<PngBytes*>(png_get_io_ptr(png));
        if (count > bytes.left.size()) {
            png_error(png, "the file ends early");
        }
        std::memcpy(into, bytes.left.data(), count);
        bytes.left.remove_prefix(count);
    }
};

/// The library leaves each of its errors by a long jump, back to the function that set the jump, so only
/// these two do, and nothing that has a destructor lives between them and the library.
class PngReader {
public:
    explicit PngReader(std::string_view bytes)
        : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietly, quietly)),
          info_(png_ != nullptr ? png_create_info_struct(png_) : nullptr),
          bytes_{bytes} {}
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    /// Every kind of PNG as eight bits of red, green, blue and alpha, gamma left as it is stored, as the
    /// system's picture library gives them.
    std::optional<Extent> readHeader() {
        if (info_ == nullptr || setjmp(png_jmpbuf(png_)) != 0) {
            return std::nullopt;
        }
        png_set_read_fn(png_, &bytes_, PngBytes::read);
        png_read_info(png_, info_);
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
        passes_ = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        return Extent{static_cast<int>(png_get_image_width(png_, info_)),
                      static_cast<int>(png_get_image_height(png_, info_))};
    }

    bool readRows(std::span<Color> pixels, Extent extent) {
        static_assert(sizeof(Color) == 4);
        if (setjmp(png_jmpbuf(png_)) != 0) {
            return false;
        }
        for (int pass = 0; pass < passes_; ++pass) {
            for (int y = 0; y < extent.height; ++y) {
                png_read_row(png_,
                             reinterpret_cast<png_bytep>(&pixels[static_cast<std::size_t>(y) * extent.width]),
                             nullptr);
            }
        }
        return true;
    }

    /// Only for a picture that is not interlaced: each row is final as it is read.
    RowsDecoded readRowsInTurn(std::span<Color> row, int height, const RowTaker& take) {
        if (passes_ != 1) {
            return RowsDecoded::NotByRows;
        }
        if (setjmp(png_jmpbuf(png_)) != 0) {
            return RowsDecoded::Damaged;
        }
        for (int y = 0; y < height; ++y) {
            png_read_row(png_, reinterpret_cast<png_bytep>(row.data()), nullptr);
            take(y, row);
        }
        return RowsDecoded::Whole;
    }

private:
    png_structp png_;
    png_infop info_;
    PngBytes bytes_;
    int passes_ = 1;
};

} // namespace

void halveRows(std::span<const Color> top, std::span<const Color> bottom, int width, std::span<Color> half) {
    const int right = width > 1 ? 1 : 0;
    const int halfWidth = std::max(width / 2, 1);
    for (int x = 0; x < halfWidth; ++x) {
        const auto mean = [&](std::uint8_t Color::* channel) {
            const auto at = [&](std::span<const Color> row, int offset) {
                return row[2 * x + offset].*channel;
            };
            return static_cast<std::uint8_t>(
                (at(top, 0) + at(top, right) + at(bottom, 0) + at(bottom, right) + 2) / 4);
        };
        half[x] = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
    }
}

Extent halveInPlace(std::span<Color> pixels, Extent extent) {
    const Extent half{std::max(extent.width / 2, 1), std::max(extent.height / 2, 1)};
    const int down = extent.height > 1 ? 1 : 0;
    const auto row = [&](std::ptrdiff_t y) { return pixels.subspan(y * extent.width, extent.width); };
    for (std::ptrdiff_t y = 0; y < half.height; ++y) {
        halveRows(row(2 * y), row(2 * y + down), extent.width, pixels.subspan(y * half.width, half.width));
    }
    return half;
}

namespace {

/// How much of the pixel from `at` to the next the span from `low` to `high` covers.
double overlap(double at, double low, double high) {
    return std::max(0.0, std::min(at + 1, high) - std::max(at, low));
}

} // namespace

RowShrinker::RowShrinker(Extent from, Extent to)
    : from_(from),
      to_(to),
      line_(static_cast<std::size_t>(to.width) * 4),
      sums_(line_.size()),
      made_(static_cast<std::size_t>(to.width)) {
    const double across = static_cast<double>(from.width) / to.width;
    // Every column of the smaller picture covers as many of the picture's, some of them with no share.
    taps_ = static_cast<int>(std::ceil(across)) + 1;
    for (int x = 0; x < to.width; ++x) {
        const double low = x * across;
        const double high = (x + 1) * across;
        const int first = std::min(static_cast<int>(low), std::max(from.width - taps_, 0));
        firsts_.push_back(first);
        for (int tap = 0; tap < taps_; ++tap) {
            const int at = first + tap;
            shares_.push_back(at < from.width ? static_cast<float>(overlap(at, low, high) / across) : 0);
        }
    }
}

namespace {

/// Each pixel of `line`, four channels, as the shares of the columns of `row` from its first give it: `Taps`
/// of them where that is known when compiled, which the two- and three-tap cases that most pictures take are,
/// or else `taps`, less those past the picture's edge.
template <int Taps>
void shrinkRow(std::span<const Color> row, std::span<const int> firsts, const float* shares, int taps,
               float* line) {
    const int count = Taps > 0 ? Taps : taps;
    for (const int first : firsts) {
        std::array<float, 4> sum{};
        for (int tap = 0; tap < count && static_cast<std::size_t>(first + tap) < row.size(); ++tap) {
            const Color pixel = row[static_cast<std::size_t>(first + tap)];
            sum[0] += shares[tap] * static_cast<float>(pixel.r);
            sum[1] += shares[tap] * static_cast<float>(pixel.g);
            sum[2] += shares[tap] * static_cast<float>(pixel.b);
            sum[3] += shares[tap] * static_cast<float>(pixel.a);
        }
        std::ranges::copy(sum, line);
        shares += count;
        line += 4;
    }
}

} // namespace

void RowShrinker::take(std::span<const Color> row, const RowTaker& give) {
    const std::span<const Color> picture = row.first(static_cast<std::size_t>(from_.width));
    // Of a picture narrower than the taps, those past its edge are left out.
    switch (from_.width >= taps_ ? taps_ : 0) {
    case 2: shrinkRow<2>(picture, firsts_, shares_.data(), taps_, line_.data()); break;
    case 3: shrinkRow<3>(picture, firsts_, shares_.data(), taps_, line_.data()); break;
    default: shrinkRow<0>(picture, firsts_, shares_.data(), taps_, line_.data());
    }
    const double down = static_cast<double>(from_.height) / to_.height;
    const int y = taken_++;
    // A row of the picture falls into one row of the smaller one, or into two.
    while (given_ < to_.height) {
        const double low = given_ * down;
        const double high = given_ == to_.height - 1 ? from_.height : (given_ + 1) * down;
        if (const auto weight = static_cast<float>(overlap(y, low, high) / down); weight > 0) {
            for (std::size_t at = 0; at < sums_.size(); ++at) {
                sums_[at] += weight * line_[at];
            }
        }
        if (y + 1 < high && y + 1 < from_.height) {
            return; // Its next rows come.
        }
        for (std::size_t x = 0; x < made_.size(); ++x) {
            const auto channel = [&](std::size_t at) {
                return static_cast<std::uint8_t>(std::min(sums_[x * 4 + at] + 0.5f, 255.0f));
            };
            made_[x] = {channel(0), channel(1), channel(2), channel(3)};
        }
        std::ranges::fill(sums_, 0.0f);
        give(given_++, made_);
        if (y + 1 <= high) {
            return;
        }
    }
}

bool premultiplyInPlace(std::span<Color> pixels) {
    bool opaque = true;
    for (Color& pixel : pixels) {
        if (pixel.a != Opaque) {
            opaque = false;
            pixel = pixel * Color{pixel.a, pixel.a, pixel.a};
        }
    }
    return opaque;
}

bool Image::premultiply() {
    if (std::exchange(premultiplied_, true)) {
        return opaque_;
    }
    opaque_ = premultiplyInPlace(pixels_);
    return opaque_;
}

void Image::halve() {
    extent_ = halveInPlace(pixels_, extent_);
    pixels_.resize(indexOf(0, extent_.height));
    pixels_.shrink_to_fit();
}

void Image::shrinkTo(Extent extent) {
    if (extent == extent_) {
        return;
    }
    Image smaller(extent);
    RowShrinker shrinker(extent_, extent);
    for (int y = 0; y < height(); ++y) {
        shrinker.take(pixels().subspan(indexOf(0, y), static_cast<std::size_t>(width())),
                      [&](int into, std::span<Color> row) { std::ranges::copy(row, &smaller.at(0, into)); });
    }
    extent_ = extent;
    pixels_ = std::move(smaller.pixels_);
}

Image::Image(Extent extent, Color fill) : extent_(extent), pixels_(indexOf(0, extent.height), fill) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    const auto declared = measureStream(std::istringstream(std::string(bytes)));
    if (!declared) {
        return std::nullopt;
    }
    // Into the image itself: a surface of the library's would hold the pixels a second time, and a sheet
    // takes up to 16 MB.
    if (bytes.starts_with(PngSignature)) {
        PngReader reader(bytes);
        const auto extent = reader.readHeader();
        if (!extent || extent != declared) {
            return std::nullopt;
        }
        Image image(*extent);
        return reader.readRows(image.pixels(), *extent) ? std::optional(std::move(image)) : std::nullopt;
    }
    const PictureLibrary& library = PictureLibrary::get();
    if (!library.isLoaded()) {
        return std::nullopt;
    }
    const Surface decoded(library.load(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                          SDL_FreeSurface);
    if (!decoded) {
        return std::nullopt;
    }
    Image image({decoded->w, decoded->h});
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(image).get(), nullptr) != 0) {
        return std::nullopt;
    }
    // Such as every JPEG: each pixel is opaque.
    if (decoded->format->Amask == 0 && decoded->format->palette == nullptr &&
        !SDL_HasColorKey(decoded.get())) {
        image.premultiplied_ = true;
        image.opaque_ = true;
    }
    return image;
}

RowsDecoded Image::decodeRows(std::string_view bytes, Extent extent, const RowTaker& take) {
    if (!bytes.starts_with(PngSignature)) {
        return RowsDecoded::NotByRows;
    }
    PngReader reader(bytes);
    const auto declared = reader.readHeader();
    if (!declared) {
        return RowsDecoded::Damaged;
    }
    if (declared != extent) {
        return RowsDecoded::NotByRows;
    }
    std::vector<Color> row(static_cast<std::size_t>(extent.width));
    return reader.readRowsInTurn(row, extent.height, take);
}

std::optional<Extent> Image::measure(const std::filesystem::path& file) {
    return measureStream(std::ifstream(file, std::ios::binary));
}

bool Image::savePng(const std::filesystem::path& file) const {
    const PictureLibrary& library = PictureLibrary::get();
    return !pixels_.empty() && library.isLoaded() &&
           library.savePng(surfaceOver(*this).get(), file.c_str()) == 0;
}

} // namespace stage
