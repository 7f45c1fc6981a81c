#include "platform/stage/base/Log.hpp"
#include "platform/stage/render/Texture.hpp"
#include "platform/stage/render/TextureCache.hpp"
#include "platform/stage/render/TextureLevels.hpp"

#include <GLES2/gl2.h>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>

// Where the pixels come from: decoded on the workers, by rows into the levels as they will be uploaded,
// several pictures side by side, sharper copies while the frames draw what is uploaded, and first
// decodings for what waits to be shown.

namespace stage {

using namespace texturing;

namespace {

/// Sharper copies that workers decode or are about to.
std::atomic<int> sharpening = 0;
/// First decodings for parts that wait to be shown.
std::atomic<int> decodingBeforeShown = 0;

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

} // namespace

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
    setMipmapped(mipmapped);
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
    keepResident();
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
    setMipmapped(plan->mipmapped);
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

// A picture decoded whole is held whole for a moment, best before the others' levels are made. The decoding
// of the rest is most of the work, and each picture's own: a few workers decode while the engine's thread
// puts what they give into the driver's levels, which it alone may touch.
void Texture::loadAll(std::span<Texture* const> textures) {
    std::vector<Texture*> byRows;
    for (Texture* texture : textures) {
        texture->keepResident();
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

} // namespace stage
