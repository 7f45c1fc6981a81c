#include "platform/stage/render/Texture.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/render/TextureCache.hpp"
#include "platform/stage/scene/Screen.hpp"

#include <GLES2/gl2.h>

#include <atomic>
#include <bit>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace stage {
namespace {

int uploads = 0; // Textures are drawn on the engine's thread alone.

template <class Result>
bool isReady(const std::future<Result>& result) {
    return result.valid() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Sharper copies that workers decode or are about to.
std::atomic<int> sharpening = 0;
/// First decodings for parts that wait to be shown.
std::atomic<int> decodingBeforeShown = 0;

const ResidencyPolicy& policyOf() {
    static const ResidencyPolicy standing;
    const TextureCache* cache = TextureCache::currentIfAny();
    return cache != nullptr ? cache->policy() : standing;
}

/// Runs `done` as it goes out of scope, also by a throw.
template <class Done>
class Finally {
public:
    explicit Finally(Done done) : done_(std::move(done)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { done_(); }

private:
    Done done_;
};

void upload(std::span<const Color> pixels, Extent extent, int level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, extent.width, extent.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
}

/// Gives a run of pixels to a level of the bound texture.
void put(int level, int x, int y, std::span<const Color> pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, static_cast<int>(pixels.size()), 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
}

/// Levels of the bound texture, clear until what is put into them: without holding one whole.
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

/// A software driver takes longer to make them itself.
void uploadMipmaps(Image image) {
    Extent extent = image.extent();
    for (int level = 1; extent != Extent{1, 1}; ++level) {
        extent = halveInPlace(image.pixels(), extent);
        upload(image.pixels(), extent, level);
    }
}

/// The largest level of a picture made at the content scale, as the screen shows it: halved as often as it
/// still has a pixel for each of the screen's, or, where the screen shows it at between a half and the
/// policy's share of its pixels, shrunk to the size at which it is shown.
struct ForScreen {
    int halvings = 0;
    Extent texels;

    /// Whether it is shrunk otherwise than by halving.
    bool resampled(Extent extent) const { return halvings == 0 && texels != extent; }
};

ForScreen forScreen(Extent extent) {
    ForScreen fit{.texels = extent};
    const Screen* screen = Screen::currentIfAny();
    if (screen == nullptr) {
        return fit;
    }
    const Vec2 shown = screen->pixelsPerPoint();
    float spare = screen->contentScale() / std::max(shown.x, shown.y);
    constexpr float Rounding = 1.001f; // A window of exactly half the pixels has no need of the others.
    for (; spare * Rounding >= 2 && std::min(fit.texels.width, fit.texels.height) >= 2; spare /= 2) {
        ++fit.halvings;
        fit.texels = {fit.texels.width / 2, fit.texels.height / 2};
    }
    if (fit.halvings == 0 && spare * policyOf().mostShownOfArtResampled > 1) {
        const auto shownOf = [&](int side) {
            return std::max(static_cast<int>(std::ceil(static_cast<float>(side) / spare)), 1);
        };
        fit.texels = {shownOf(extent.width), shownOf(extent.height)};
    }
    return fit;
}

int halvingsForScreen(Extent extent) {
    return forScreen(extent).halvings;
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
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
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

void Texture::sharpenElsewhere() {
    if (mustWait_ || !handle_ || !elsewhere_ || ahead_.valid() || TextureCache::currentIfAny() == nullptr) {
        return;
    }
    // The parts as they were laid out for what is uploaded: only their sizes changed since.
    resident_ = takeUpload();
}

// Each holds its levels as it is decoded, beside what the frames draw meanwhile: so the policy lets only a
// few be decoded at once, and the others wait their turn, still drawn as they were.
void Texture::startSharpening() {
    TextureCache* cache = TextureCache::currentIfAny();
    if (ahead_.valid() || cache == nullptr || sharpening >= cache->policy().mostSharpenedAtOnce) {
        return;
    }
    if (sharper_) {
        return;
    }
    if (rows_) {
        sharpenByRows(cache->pool(), sharpening);
        return;
    }
    std::optional<Decoder> decoder = elsewhere_();
    if (!decoder) {
        mustWait_ = true; // Then its source reports why.
        return;
    }
    ++sharpening;
    ahead_ = cache->pool().submit([decoder = fittedOnTheWorker(std::move(*decoder))] {
        const Finally done([] { --sharpening; });
        return decoder();
    });
}

// The levels as they will be uploaded are made on the worker, which halves and copies the rows as it decodes
// them, so that the engine's thread only uploads, and the whole picture is never held.
void Texture::sharpenByRows(DecodingPool& pool, std::atomic<int>& inFlight) {
    auto planned = std::make_shared<Sharper::Plan>();
    std::optional<RowPlan> plan = planLevels();
    if (!plan) {
        mustWait_ = true;
        return;
    }
    planned->rows = std::move(*plan);
    planned->parts = parts_;
    planned->rows.parts = planned->rows.packed ? &planned->parts : nullptr;
    ++inFlight;
    auto levels = pool.submit([planned, decoder = rows_(), &inFlight] {
        const Finally done([&inFlight] { --inFlight; });
        const RowPlan& rows = planned->rows;
        Sharper::Levels made;
        const std::vector<Extent> extents = rows.packed ? planned->parts.levels() : rows.uploadedLevels();
        for (const Extent extent : extents) {
            made.pixels.emplace_back(extent);
        }
        made.decoded = decodeRows(
            rows, decoder,
            [&](int level, int x, int y, std::span<const Color> pixels) {
                std::ranges::copy(pixels, &made.pixels[static_cast<std::size_t>(level)].at(x, y));
            },
            made.opaque);
        return made;
    });
    sharper_ = Sharper{std::move(planned), std::move(levels)};
}

std::optional<bool> Texture::takeSharper() {
    Sharper sharper = std::move(*sharper_);
    sharper_.reset();
    Sharper::Levels made;
    try {
        made = sharper.levels.get();
    } catch (...) {
        resident_.reset();
        giveUp(std::current_exception());
        return false;
    }
    const RowPlan& rows = sharper.plan->rows;
    if (made.decoded == RowsDecoded::Damaged) {
        resident_.reset();
        source_ = nullptr; // Its decoder reported it.
        return false;
    }
    // The plan may have changed as it was decoded: then another is made, where the frame can wait.
    const Extent planned = texels();
    const bool mipmapped = wantsMipmaps_ && canHaveMipmaps(planned);
    const bool packed = layParts(planned, mipmapped);
    if (made.decoded != RowsDecoded::Whole || planned != rows.texels || mipmapped != rows.mipmapped ||
        packed != rows.packed || (packed && !parts_.laidOutAs(sharper.plan->parts))) {
        if (made.decoded != RowsDecoded::Whole) {
            rows_ = nullptr;
        }
        return mustWait_ || !resident_ ? std::nullopt : std::optional(true);
    }
    resident_.reset();
    mustWait_ = false;
    makeHandle();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (std::size_t level = 0; level < made.pixels.size(); ++level) {
        upload(made.pixels[level].pixels(), made.pixels[level].extent(), static_cast<int>(level));
    }
    opaque_ = made.opaque;
    shrunk_ = rows.texels != extent_;
    uploaded_ = rows.texels;
    packed_ = packed;
    return true;
}

// As a sharper copy is, but with nothing of the part drawn meanwhile: it is not shown until each of its
// pictures is uploaded as it draws them, and the frame that shows it does not decode. Those done are uploaded
// at once, so that the levels of only a few are held; what is uploaded and lacks none of its parts is drawn
// as it is, as it would be for any frame, while a sharper copy is decoded.
bool Texture::decodeBeforeShown() {
    takeUpHeld();
    TextureCache* cache = TextureCache::currentIfAny();
    // A part that a frame draws now needs it first: the frame decodes it itself, as it always did.
    if (cache == nullptr || !source_ || mustWait_) {
        return true;
    }
    if (handle_ || resident_) {
        if (unheldParts_.empty() || (handle_ && !stale_)) {
            return true;
        }
        // The frames draw the parts uploaded meanwhile, while a copy that holds the new ones is decoded.
        if (handle_) {
            sharpenElsewhere();
            handle_ = {};
            stale_ = false;
        }
    }
    if (resident_) {
        if (!sharper_ && !ahead_.valid() && !startDecodingBeforeShown(*cache)) {
            return true;
        }
        if (sharper_ ? isReady(sharper_->levels) : isReady(ahead_)) {
            load();
        }
        return !resident_;
    }
    if (sharper_) {
        if (!isReady(sharper_->levels)) {
            return false;
        }
        if (const std::optional<bool> taken = takeSharper()) {
            return true;
        }
        // Planned otherwise meanwhile, or a file that gives no rows: decoded again.
    }
    if (ahead_.valid()) {
        if (!isReady(ahead_)) {
            return false;
        }
        load();
        return true;
    }
    return !startDecodingBeforeShown(*cache);
}

bool Texture::startDecodingBeforeShown(TextureCache& cache) {
    if (decodingBeforeShown >= cache.policy().mostDecodedBeforeShownAtOnce) {
        return true; // Its turn comes.
    }
    if (rows_) {
        sharpenByRows(cache.pool(), decodingBeforeShown);
        return sharper_.has_value();
    }
    std::optional<Decoder> decoder = elsewhere_ ? elsewhere_() : std::nullopt;
    if (!decoder) {
        return false; // Then its source reports why.
    }
    ++decodingBeforeShown;
    ahead_ = cache.pool().submit([decoder = fittedOnTheWorker(std::move(*decoder))] {
        const Finally done([] { --decodingBeforeShown; });
        return decoder();
    });
    return true;
}

bool Texture::layPartsOf(SheetParts& parts, Extent texels, bool mipmapped) const {
    return packsParts_ && !parts.empty() &&
           parts.lay(texels, static_cast<float>(extent_.width) / static_cast<float>(texels.width), mipmapped,
                     policyOf().mostOfASheetPacked) &&
           canHaveMipmaps(parts.extent());
}

// The closed spin strip rests small in the rim of its button: the parts that it drew at full size, and at
// every size as it shrank, would otherwise be held so until the next screen.
void Texture::planFromLately() {
    const ResidencyPolicy& policy = policyOf();
    if (latelyFrames_ == 0) {
        latelyFrames_ = policy.frames(policy.holdPartsDrawnLargerSeconds);
    }
    if (frames_ - latelyFrom_ < latelyFrames_) {
        return;
    }
    const SheetParts lately = std::exchange(lately_, {});
    latelyFrom_ = frames_;
    // Only an upload that is drawn as it is, and that nothing else is being done to.
    if (lately.empty() || !handle_ || stale_ || !packed_ || resident_ || sharper_ || ahead_.valid() ||
        held_ || mustWait_ || !elsewhere_ || TextureCache::currentIfAny() == nullptr) {
        return;
    }
    const Extent planned = shrinksForScreen_ ? forScreen(extent_).texels : extent_;
    SheetParts drawn = parts_.drawnAs(lately);
    if (planned != uploaded_ || !layPartsOf(drawn, planned, wantsMipmaps_ && canHaveMipmaps(planned))) {
        return;
    }
    const auto texelsOf = [](Extent extent) { return std::int64_t{extent.width} * extent.height; };
    if (static_cast<double>(texelsOf(drawn.extent())) >
        policy.mostOfASheetDrawnSmaller * static_cast<double>(texelsOf(parts_.extent()))) {
        return;
    }
    log(LogLevel::Debug, StageTag,
        format("A picture of %dx%d is loaded again, for its parts as drawn lately", extent_.width,
               extent_.height));
    // Drawn as uploaded, as a sharper copy would be, until the worker's copy takes its place.
    resident_ = takeUpload();
    parts_ = std::move(drawn);
    latelyFrames_ = static_cast<int>(latelyFrames_ * policy.holdGrownGrowth);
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

// As the whole picture would be uploaded, but each row is premultiplied, halved into the levels below it
// and put where it is uploaded as it is decoded: so only two rows of each level are held, where the whole
// sheet and its laid-out levels took up to 20 MB.
std::optional<bool> Texture::loadByRows() {
    const std::optional<RowPlan> plan = planRows();
    if (!plan) {
        return false;
    }
    bool opaque = true;
    const RowsDecoded decoded = decodeRows(*plan, rows_(), put, opaque);
    return finishRows(*plan, decoded, opaque);
}

std::optional<Texture::RowPlan> Texture::planRows() {
    if (stale_) {
        handle_ = {};
        stale_ = false;
    }
    std::optional<RowPlan> plan = planLevels();
    if (!plan) {
        return std::nullopt;
    }
    makeHandle();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    plan->mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    makeLevels(plan->packed ? parts_.levels() : plan->uploadedLevels());
    return plan;
}

std::optional<Texture::RowPlan> Texture::planLevels() {
    if (!fitsTheDevice(extent_)) {
        source_ = nullptr;
        return std::nullopt;
    }
    const ForScreen fit = shrinksForScreen_ ? forScreen(extent_) : ForScreen{.texels = extent_};
    RowPlan plan{.levels = {fit.resampled(extent_) ? fit.texels : extent_},
                 .decoded = extent_,
                 .halvings = fit.halvings};
    const auto below = [](Extent level) {
        return Extent{std::max(level.width / 2, 1), std::max(level.height / 2, 1)};
    };
    std::vector<Extent>& levels = plan.levels;
    for (int i = 0; i < plan.halvings; ++i) {
        levels.push_back(below(levels.back()));
    }
    plan.texels = levels.back();
    const bool mipmapped = wantsMipmaps_ && canHaveMipmaps(plan.texels);
    plan.packed = layParts(plan.texels, mipmapped);
    if (plan.packed) {
        for (int i = 0; i < parts_.deepestSource(); ++i) {
            levels.push_back(below(levels.back()));
        }
    } else {
        while (mipmapped && levels.back() != Extent{1, 1}) {
            levels.push_back(below(levels.back()));
        }
    }
    plan.parts = plan.packed ? &parts_ : nullptr;
    plan.mipmapped = mipmapped;
    return plan;
}

RowsDecoded Texture::decodeRows(const RowPlan& plan, const RowDecoder& decoder, const SheetParts::Put& put,
                                bool& opaque) {
    const std::vector<Extent>& levels = plan.levels;
    // For each level: the even row that waits for the odd one below it, and the row made of the two.
    std::vector<std::vector<Color>> waiting(levels.size());
    std::vector<std::vector<Color>> made(levels.size());
    for (std::size_t level = 0; level < levels.size(); ++level) {
        waiting[level].resize(static_cast<std::size_t>(levels[level].width));
        made[level].resize(static_cast<std::size_t>(levels[level].width));
    }
    const auto halvings = static_cast<std::size_t>(plan.halvings);
    const std::function<void(std::size_t, int, std::span<Color>)> take = [&](std::size_t level, int y,
                                                                             std::span<Color> row) {
        if (level >= halvings) {
            const int into = static_cast<int>(level - halvings);
            if (plan.parts != nullptr) {
                plan.parts->copyRow(row, levels[level], into, y, put);
            } else {
                put(into, 0, y, row);
            }
        }
        if (level + 1 == levels.size()) {
            return;
        }
        const int height = levels[level].height;
        if (height == 1 || y % 2 == 1) {
            halveRows(height == 1 ? row : std::span<const Color>(waiting[level]), row, levels[level].width,
                      made[level + 1]);
            take(level + 1, y / 2, made[level + 1]);
        } else if (y + 1 < height) {
            std::ranges::copy(row, waiting[level].begin());
        }
    };
    opaque = true;
    if (plan.decoded == levels.front()) {
        return decoder([&](int y, std::span<Color> row) {
            opaque = premultiplyInPlace(row) && opaque;
            take(0, y, row);
        });
    }
    RowShrinker shrinker(plan.decoded, levels.front());
    return decoder([&](int /*y*/, std::span<Color> row) {
        opaque = premultiplyInPlace(row) && opaque;
        shrinker.take(row, [&](int into, std::span<Color> shrunk) { take(0, into, shrunk); });
    });
}

std::optional<bool> Texture::finishRows(const RowPlan& plan, RowsDecoded decoded, bool opaque) {
    if (decoded != RowsDecoded::Whole) {
        handle_ = {};
        if (decoded == RowsDecoded::NotByRows) {
            rows_ = nullptr;
            return std::nullopt;
        }
        source_ = nullptr;
        return false;
    }
    opaque_ = opaque;
    shrunk_ = plan.texels != extent_;
    uploaded_ = plan.texels;
    packed_ = plan.packed;
    return true;
}

namespace {

/// Runs of pixels that workers decode side by side, for the engine's thread to upload in turn. A few rows
/// of each wait at a time, so that decoding several sheets at once holds hardly more than decoding one.
class RunQueue {
public:
    struct Run {
        std::size_t from; ///< Which of the pictures.
        int level = 0;
        int x = 0;
        int y = 0;
        std::vector<Color> pixels;
        std::optional<RowsDecoded> decoded; ///< Set on the last run of a picture, which has no pixels.
        bool opaque = false;
        std::exception_ptr failure; ///< Where the decoding threw, in place of the last run.
    };

    explicit RunQueue(std::size_t mostWaiting) : mostWaiting_(mostWaiting) {}

    /// False once the queue is closed: then nobody takes what is pushed.
    bool push(Run run) {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return closed_ || waiting_ < mostWaiting_ || run.decoded || run.failure; });
        if (closed_) {
            return false;
        }
        waiting_ += run.pixels.size();
        runs_.push_back(std::move(run));
        ready_.notify_one();
        return true;
    }

    /// All that waits, once there is some.
    std::vector<Run> take() {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return !runs_.empty(); });
        waiting_ = 0;
        room_.notify_all();
        return std::exchange(runs_, {});
    }

    /// Lets every worker that waits for room go on, with nothing taken from it again.
    void close() {
        const std::scoped_lock lock(mutex_);
        closed_ = true;
        room_.notify_all();
    }

private:
    std::size_t mostWaiting_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::condition_variable room_;
    std::vector<Run> runs_;
    std::size_t waiting_ = 0;
    bool closed_ = false;
};

/// Thrown on a worker whose runs are no longer taken, to end its decoding.
struct Abandoned {};

} // namespace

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
    }
}

// A picture decoded whole is held whole for a moment, best before the others' levels are made. The decoding
// of the rest is most of the work, and each picture's own: a few workers decode while the engine's thread
// puts what they give into the driver's levels, which it alone may touch.
void Texture::loadAll(std::span<Texture* const> textures) {
    std::vector<Texture*> byRows;
    for (Texture* texture : textures) {
        // Drawn before a worker decoded it, as past the wait's bound: the frame decodes it as it would have,
        // rather than wait for a worker that may not have begun.
        if (texture->decodesFirstElsewhere() && !isReady(texture->sharper_->levels)) {
            texture->sharper_.reset();
        }
        if (!texture->loadsByRows()) {
            texture->load();
        } else if (std::ranges::find(byRows, texture) == byRows.end()) {
            byRows.push_back(texture);
        }
    }
    TextureCache* cache = TextureCache::currentIfAny();
    if (byRows.size() > 1 && cache != nullptr) {
        loadSideBySide(byRows, cache->pool());
    }
    for (Texture* texture : byRows) {
        texture->load(); // One alone, or one whose file turned out not to give its rows.
    }
}

void Texture::loadSideBySide(std::span<Texture* const> byRows, DecodingPool& pool) {
    RunQueue queue(policyOf().mostWaitingPixels);
    std::vector<std::optional<RowPlan>> plans(byRows.size()); // Not moved while the workers read them.
    std::vector<bool> finished(byRows.size());
    std::vector<std::future<void>> decoding;
    decoding.reserve(byRows.size());
    // However this ends, even by a throw here, no worker is left waiting for room, none outlives the queue
    // and no texture keeps levels that were only partly put.
    const Finally settle([&] {
        queue.close();
        for (const std::future<void>& worker : decoding) {
            worker.wait();
        }
        for (std::size_t i = 0; i < byRows.size(); ++i) {
            if (plans[i] && !finished[i]) {
                byRows[i]->handle_ = {};
            }
        }
    });
    std::size_t next = 0;
    const auto startNext = [&] {
        for (; next < byRows.size(); ++next) {
            const std::size_t from = next;
            RowDecoder decoder = byRows[from]->rows_();
            plans[from] = byRows[from]->planRows();
            if (!plans[from]) {
                finished[from] = true;
                continue;
            }
            ++next;
            decoding.push_back(pool.submit(
                [&queue, from, plan = &*plans[from], decoder = std::move(decoder)] {
                    try {
                        bool opaque = true;
                        const RowsDecoded decoded = decodeRows(
                            *plan, decoder,
                            [&](int level, int x, int y, std::span<const Color> pixels) {
                                if (!queue.push({.from = from,
                                                 .level = level,
                                                 .x = x,
                                                 .y = y,
                                                 .pixels = {pixels.begin(), pixels.end()}})) {
                                    throw Abandoned{};
                                }
                            },
                            opaque);
                        queue.push({.from = from, .decoded = decoded, .opaque = opaque});
                    } catch (const Abandoned&) {
                    } catch (...) { // Else the engine's thread would wait for its last run for ever.
                        queue.push({.from = from, .failure = std::current_exception()});
                    }
                },
                DecodingPool::Wait::Now));
            return true;
        }
        return false;
    };
    std::size_t running = 0;
    while (running < static_cast<std::size_t>(pool.workers()) && startNext()) {
        ++running;
    }
    // Each start binds its own texture.
    const std::size_t none = byRows.size();
    for (std::size_t bound = none; running > 0;) {
        for (RunQueue::Run& run : queue.take()) {
            Texture& texture = *byRows[run.from];
            if (run.failure || run.decoded) {
                finished[run.from] = true;
                if (run.failure) {
                    texture.giveUp(run.failure);
                } else {
                    texture.finishRows(*plans[run.from], *run.decoded, run.opaque);
                }
                --running;
                running += startNext() ? 1 : 0;
                bound = none;
                continue;
            }
            if (bound != run.from) {
                glBindTexture(GL_TEXTURE_2D, texture.handle_.name());
                bound = run.from;
            }
            put(run.level, run.x, run.y, run.pixels);
        }
    }
}

// Decoded again, it would fail again: it is reported once and shows nothing from then on.
void Texture::giveUp(const std::exception_ptr& failure) {
    handle_ = {};
    source_ = nullptr;
    rows_ = nullptr;
    std::string why = "for an unknown reason";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& thrown) {
        why = thrown.what();
    } catch (...) {
    }
    log(LogLevel::Error, StageTag,
        format("A picture of %dx%d could not be decoded: %s", extent_.width, extent_.height, why.c_str()));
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

Extent Texture::texels() const {
    if (handle_ && !stale_) {
        return uploaded_;
    }
    return shrinksForScreen_ ? forScreen(extent_).texels : extent_;
}

Texture::Decoder Texture::fittedOnTheWorker(Decoder decoder) const {
    const ForScreen fit = forScreen(extent_);
    if (!shrinksForScreen_ || !fit.resampled(extent_)) {
        return decoder;
    }
    return [decoder = std::move(decoder), whole = extent_, to = fit.texels] {
        std::optional<Image> image = decoder();
        if (image && image->extent() == whole) {
            image->shrinkTo(to); // Premultiplied already.
        }
        return image;
    };
}

// The driver samples the largest level until a part is drawn at half its size along either side; so, while a
// shrunk picture is drawn no larger than it is, it looks as the whole picture did.
bool Texture::fitDrawing(float shrink) {
    if (filter_ != Filter::Mipmapped) {
        return false;
    }
    constexpr float Halved = 1.9f; // With some room for rounding: more mipmaps than needed change nothing.
    constexpr float Whole = 0.98f;
    // A popup's entrance or a result's bounce draws a picture larger for a moment, and a player's cards are
    // lifted for a choice: it is held whole for a while after, as the policy says.
    const ResidencyPolicy& policy = policyOf();
    const bool shrunk = handle_ && !stale_ ? shrunk_ : texels() != extent_;
    bool changed = false;
    if (shrunk && shrink < Whole) {
        shrinksForScreen_ = false;
        patience_ = grew_ ? static_cast<int>(patience_ * policy.holdGrownGrowth)
                          : policy.frames(policy.holdGrownSeconds);
        grew_ = true;
        grewAt_ = frames_;
        changed = true;
    } else if (grew_ && !shrinksForScreen_) {
        const ForScreen fit = forScreen(extent_);
        const float screenShrink =
            fit.halvings > 0 ? static_cast<float>(1 << fit.halvings)
                             : static_cast<float>(extent_.width) / static_cast<float>(fit.texels.width);
        if (screenShrink <= 1 || shrink / screenShrink < Whole) {
            grewAt_ = frames_;
        } else if (frames_ - grewAt_ > patience_) {
            shrinksForScreen_ = true;
            changed = true;
        }
    }
    if (!wantsMipmaps_ && shrink > Halved) {
        wantsMipmaps_ = true;
        changed = true;
    }
    if (changed && handle_ && !stale_) {
        log(LogLevel::Debug, StageTag,
            format("A picture of %dx%d is loaded again%s%s", extent_.width, extent_.height,
                   wantsMipmaps_ ? ", with mipmaps" : "",
                   !shrinksForScreen_ ? ", whole"
                   : grew_            ? ", at the screen's size again"
                                      : ""));
        stale_ = true;
    }
    return changed;
}

void Texture::fitPart(const Rect& region, float shrink, bool drawn) {
    // Whole, it holds every part already.
    if (!packsParts_) {
        return;
    }
    // A part that changes size starts the while again.
    if (lately_.take(region, shrink) == SheetParts::Change::Size) {
        lately_.clear();
        lately_.take(region, shrink);
        latelyFrom_ = frames_;
    }
    const SheetParts::Change change = parts_.take(region, shrink);
    // What is uploaded draws a part at another size, if less sharply, and one that it lacks from the rest of
    // the sheet, where it holds that: but none from nothing.
    const auto lacks = [&](bool packed, const SheetParts& parts) { return packed && !parts.keepsRest(); };
    // One that only a part that waits draws is not needed yet; once that part is drawn, it is.
    if (change == SheetParts::Change::Frame &&
        (resident_ ? lacks(resident_->packed, resident_->parts) : handle_ && lacks(packed_, parts_))) {
        if (drawn) {
            mustWait_ = true;
        } else {
            unheldParts_.push_back(region);
        }
    } else if (drawn && std::ranges::find(unheldParts_, region) != unheldParts_.end()) {
        mustWait_ = true;
    }
    if (change == SheetParts::Change::None || !handle_ || stale_ || !packed_) {
        return;
    }
    // A screen that keeps showing frames it had not shown costs a decoding each time: past a few, the rest of
    // the sheet is held too, at the size that the screen shows, which most frames need; past as many again,
    // the whole sheet, until the next screen. A frame drawn at another size counts for none: a part is laid
    // out again for that twice at most.
    if (change == SheetParts::Change::Frame && ++replans_ > policyOf().mostNewFrames) {
        if (parts_.keepsRest()) {
            packsParts_ = false;
        } else {
            parts_.keepRest(std::max(static_cast<float>(1 << halvingsForScreen(extent_)), 2.0f));
            replans_ = 0;
        }
    }
    log(LogLevel::Debug, StageTag,
        format("A picture of %dx%d is loaded again, for a part %s%s", extent_.width, extent_.height,
               change == SheetParts::Change::Frame ? "not drawn before" : "drawn at another size",
               !packsParts_         ? ", whole"
               : parts_.keepsRest() ? ", with the rest"
                                    : ""));
    stale_ = true;
}

} // namespace stage
