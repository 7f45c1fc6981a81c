#pragma once

#include "platform/stage/base/Object.hpp"
#include "platform/stage/render/DecodingPool.hpp"
#include "platform/stage/render/GpuHandle.hpp"
#include "platform/stage/render/Image.hpp"
#include "platform/stage/render/SheetParts.hpp"

#include <atomic>
#include <functional>
#include <future>

namespace stage {

class TextureCache;

/// A picture to draw with. Its pixels are asked for when it is first drawn, and again after the renderer was
/// recreated, so one that is never drawn costs nothing.
class Texture : public Object {
public:
    /// Gives an image of the texture's extent, or of a half or a quarter of it for a screen that shows it no
    /// larger, or nothing, after which the texture shows nothing.
    using Source = std::function<std::optional<Image>()>;
    /// Gives the rows of the texture's whole picture in turn, where it can. It may run on a worker.
    using RowDecoder = std::function<RowsDecoded(const RowTaker&)>;
    /// Reads what a `RowDecoder` decodes, on the engine's thread.
    using Rows = std::function<RowDecoder()>;
    /// Decodes the whole picture, premultiplied, on a worker.
    using Decoder = std::function<std::optional<Image>()>;
    /// Reads what a `Decoder` decodes, on the engine's thread: nothing where it cannot be read.
    using Elsewhere = std::function<std::optional<Decoder>()>;

    enum class Filter {
        Mipmapped, ///< For art, which is shown at many sizes: mipmaps once a part is drawn smaller than its
                   ///< pixels.
        Linear,    ///< For what was made at the size at which it is shown, such as text.
    };

    Texture(Extent extent, Source source, Filter filter = Filter::Mipmapped);
    explicit Texture(Image image, Filter filter = Filter::Mipmapped);
    /// A picture that is drawn into, as `handle` names it: opaque, and never decoded.
    Texture(Extent extent, GpuHandle handle);

    /// How many times pictures were uploaded so far, all textures together: so that a frame that uploaded
    /// can be told from one that did not.
    static int uploadsSoFar();

    Extent extent() const { return extent_; }
    bool isLoaded() const { return static_cast<bool>(handle_); }
    /// Whether a frame can draw it: it is uploaded, or an older upload is drawn while a sharper copy is
    /// decoded.
    bool isDrawable() const { return handle_ || resident_; }

    // Of what the frames draw.
    /// Whether it holds only the parts of it drawn so far.
    bool isPacked() const { return drawn().packed; }
    bool isOpaque() const { return drawn().opaque; }
    /// Changes with each upload, so that a frame can tell whether its pixels are still the same.
    int version() const { return drawn().version; }
    /// The driver's name of it.
    unsigned name() const { return drawn().name; }
    /// Where a quadrilateral's points of the picture, spanning `low` to `high`, lie in what is uploaded.
    SheetParts::Move moveFor(Vec2 low, Vec2 high) const {
        const Drawn& now = drawn();
        return now.packed ? now.parts->moveFor(low, high) : SheetParts::Move{};
    }

    /// For art made at the content scale: it is uploaded at a half or a quarter of its size where the screen
    /// shows it no larger, and so decoded again as the screen grows.
    void shrinkForScreen() { shrinksForScreen_ = true; }

    /// For a sheet of which a screen draws a few frames: only those are uploaded, each with the texels around
    /// it that the drawing samples. A frame that is drawn later has the sheet decoded again.
    void keepOnlyDrawnParts() { keepsDrawnParts_ = packsParts_ = true; }

    /// Where the picture can be decoded a row at a time, it is uploaded as it is decoded, without holding it
    /// whole.
    void decodeByRows(Rows rows) { rows_ = std::move(rows); }

    /// Gives back the memory of the pixels until the texture is next drawn, and forgets what was drawn. Not
    /// for use while drawing.
    void unload() {
        held_.reset();
        resident_.reset();
        sharper_.reset();
        mustWait_ = false;
        unheldParts_.clear();
        handle_ = {};
        parts_.clear();
        lately_.clear();
        replans_ = 0;
        stale_ = false;
        packsParts_ = keepsDrawnParts_;
    }

    /// As `unload`, but the pixels are held until the next frame is drawn, which takes them up again where it
    /// draws the texture as they were laid out for: so a picture that both scenes of a change show is not
    /// decoded again.
    void unloadButHold() {
        std::optional<Held> held;
        if (handle_ && !stale_) {
            held = takeUpload();
        }
        unload();
        held_ = std::move(held);
    }
    bool isHeld() const { return held_.has_value(); }
    /// Gives back what `unloadButHold` kept, unless the frame took it up.
    void releaseHeld() { held_.reset(); }

    /// Gives back the memory of the pixels where they are uploaded, no frame has drawn it or waited for it
    /// for more than `frames`, and nothing of it is being decoded; unlike `unload`, it keeps what was drawn,
    /// and is decoded again so as it is next drawn. Returns whether it gave them back.
    bool unloadIfUndrawnFor(int frames);
    /// Counts as drawn by this frame, for `unloadIfUndrawnFor`.
    void keepResident() { drawnAt_ = frames_; }

    /// Takes the pixels for its next upload from `image`, which a worker decodes meanwhile; the source still
    /// gives them where that fails.
    void decodeAhead(std::future<std::optional<Image>> image) { ahead_ = std::move(image); }
    bool isDecodingAhead() const { return ahead_.valid(); }
    /// Has `decoder`, which gives the whole picture premultiplied, also shrink it to the size at which it is
    /// to be uploaded for the screen, where that is not a halving: so that the engine's thread only uploads
    /// it.
    Decoder fittedOnTheWorker(Decoder decoder) const;

    /// Where the picture can be decoded on a worker: then, where a drawing asks for it sharper, the frames
    /// draw what is uploaded until the sharper copy is decoded, and that takes its place without a wait.
    void decodeElsewhere(Elsewhere elsewhere) { elsewhere_ = std::move(elsewhere); }
    /// Whether the frames draw an older upload while a sharper copy is decoded.
    bool isSharpening() const { return resident_.has_value(); }

    // As a frame is recorded, each picture that it draws is fitted to how it is drawn, and then all are
    // loaded together.
    Filter filter() const { return filter_; }
    /// Whether it is loaded as planned, or may be.
    bool canLoad() const { return (handle_ && !stale_) || source_; }

    /// The extent of the largest level: as uploaded, or, before the upload, as it would be uploaded now.
    Extent texels() const;

    /// Of what is drawn: the extent of its largest level, and whether it has levels below it.
    Extent drawnTexels() const { return drawn().texels; }
    bool drawnWithMipmaps() const { return drawn().sampling->mipmapped; }
    /// Has the bound texture, as drawn, sampled with its mipmaps, where it has them, or from its largest
    /// level alone.
    void sampleLevels(bool levels) const;

    /// Fits the texture to a part that is drawn at `shrink` of its `texels` to a pixel, along the side where
    /// it is shrunk most: with mipmaps where it is drawn smaller, at full size where a shrunk picture is
    /// drawn larger, and at the screen's size again once it has not been drawn so for a while. It is only
    /// planned so: one that is loaded is loaded again as the frame is sent, or drawn as it is until a sharper
    /// copy is decoded elsewhere. Returns whether that changed anything.
    bool fitDrawing(float shrink);

    /// Counts the frames drawn, all textures together: the renderer calls it as it records each.
    static void countFrame() { ++frames_; }

    /// Takes in a part that is drawn, in fractions of the picture with y down, at `shrink` of the picture's
    /// whole pixels: for one that keeps only its drawn parts, a part not yet uploaded has it loaded again.
    /// A part that is only fitted, for a node that waits to be shown, is not `drawn`: the frames go on
    /// drawing what is uploaded, which may lack it, until a copy that holds it is.
    void fitPart(const Rect& region, float shrink, bool drawn = true);
    /// Where a sheet uploaded with parts that were drawn larger, or moving, has been drawn only smaller for
    /// the policy's while since they last changed size, and would take at most the policy's share of the
    /// texels as they are drawn, it is decoded again so on a worker, while the frames draw what is uploaded.
    /// A sheet held whole is so held for its parts again only where each is drawn as much smaller than the
    /// screen shows it as the policy's `wholeSheetDrawnSmaller`. The while grows each time.
    void planFromLately();
    /// Where its held pixels are those that its next `load` would make, they become its own; otherwise they
    /// are given back, before any picture of the frame is decoded.
    void takeUpHeld();
    /// Loads each of `textures` as `load` would, those decoded by rows side by side.
    static void loadAll(std::span<Texture* const> textures);

    /// For a part that waits to be shown, once the frame has fitted the picture to it: whether a frame that
    /// draws it as now planned would not decode it itself. Where it would, its decoding is started on the
    /// workers, as the policy lets, by rows into the levels as planned where it can be; what they have made
    /// is uploaded here once it is done, or by the frame that first draws it.
    bool decodeBeforeShown();

private:
    /// False when there are no pixels to be had. One whose plan changed since it was loaded is loaded again.
    bool load();
    void uploadParts(Image sheet) const;
    /// Nothing where the rows cannot be had: then the whole picture is.
    std::optional<bool> loadByRows();

    /// Where the rows of a picture go: the levels of the sheet from its largest, of which those past
    /// `halvings` are uploaded, whole or as the parts laid out.
    struct RowPlan {
        std::vector<Extent> levels;
        Extent decoded; ///< Of the rows, which are shrunk to the largest level where that is smaller.
        int halvings = 0;
        Extent texels;
        bool packed = false;
        bool mipmapped = false;
        const SheetParts* parts = nullptr; ///< Where packed.

        /// Where it is not packed.
        std::vector<Extent> uploadedLevels() const { return {levels.begin() + halvings, levels.end()}; }
    };
    /// Makes the levels that the rows go into. Nothing where the picture is too large to draw.
    std::optional<RowPlan> planRows();
    /// Plans them only.
    std::optional<RowPlan> planLevels();

    /// A sharper copy that a worker decodes by rows into the levels to upload.
    struct Sharper {
        struct Plan {
            RowPlan rows;
            SheetParts parts; ///< As laid out when it was planned, which the worker reads.
        };
        struct Levels {
            std::vector<Image> pixels;
            RowsDecoded decoded = RowsDecoded::NotByRows;
            bool opaque = false;
        };
        std::shared_ptr<const Plan> plan;
        std::future<Levels> levels;
    };
    /// Counts itself in `inFlight` until the worker is done.
    void sharpenByRows(DecodingPool& pool, std::atomic<int>& inFlight);
    /// Uploads it where it is as now planned. Nothing where the frame must decode it itself.
    std::optional<bool> takeSharper();
    /// On any thread: gives each run of the levels to `put`, as the rows are decoded.
    static RowsDecoded decodeRows(const RowPlan& plan, const RowDecoder& decoder, const SheetParts::Put& put,
                                  bool& opaque);
    /// As `loadByRows` returns.
    std::optional<bool> finishRows(const RowPlan& plan, RowsDecoded decoded, bool opaque);
    static void loadSideBySide(std::span<Texture* const> byRows, DecodingPool& pool);
    /// After a worker's failure to decode it.
    void giveUp(const std::exception_ptr& failure);
    /// Whether its next `load` decodes it by rows.
    bool loadsByRows() const {
        return (!handle_ || stale_) && source_ && rows_ && !ahead_.valid() && !sharpensElsewhere() &&
               !decodesFirstElsewhere();
    }
    /// For a part that waits to be shown, as the policy lets: false where it cannot be decoded elsewhere.
    bool startDecodingBeforeShown(TextureCache& cache);
    /// Whether a worker decodes its first upload by rows, for a part that waits to be shown.
    bool decodesFirstElsewhere() const { return sharper_.has_value() && !resident_; }
    /// Whether its next `load` draws what is uploaded while a sharper copy is decoded.
    bool sharpensElsewhere() const { return !mustWait_ && (resident_ || (stale_ && handle_ && elsewhere_)); }
    void makeHandle();
    /// Whether only the drawn parts are uploaded, at `texels` for the largest level: lays them out if so.
    bool layParts(Extent texels, bool mipmapped) { return layPartsOf(parts_, texels, mipmapped); }
    bool layPartsOf(SheetParts& parts, Extent texels, bool mipmapped) const;

    /// How the driver samples an upload.
    struct Sampling {
        bool mipmapped = false; ///< It has levels below the largest.
        bool levels = false;    ///< And samples them.
    };

    struct Drawn {
        unsigned name;
        const SheetParts* parts;
        bool packed;
        bool opaque;
        int version;
        Extent texels;
        Sampling* sampling;
    };
    Drawn drawn() const {
        if (!handle_ && resident_) {
            return {resident_->handle.name(), &resident_->parts,   resident_->packed,   resident_->opaque,
                    resident_->version,       resident_->uploaded, &resident_->sampling};
        }
        return {handle_.name(), &parts_, packed_, opaque_, version_, uploaded_, &sampling_};
    }

    /// What was uploaded, as `unloadButHold` keeps it, or as it is drawn while a sharper copy is decoded.
    struct Held {
        GpuHandle handle;
        SheetParts parts;
        Extent uploaded;
        bool wantsMipmaps = false;
        bool shrunk = false;
        bool packed = false;
        bool opaque = false;
        int version = 0;
        mutable Sampling sampling;
    };
    /// Moves what is uploaded out, as it is laid out, leaving nothing uploaded.
    Held takeUpload() {
        return {std::move(handle_), parts_,   uploaded_, wantsMipmaps_, shrunk_, packed_, opaque_,
                version_,           sampling_};
    }
    /// Of the bound texture, as it is uploaded.
    void setMipmapped(bool mipmapped);
    /// Keeps drawing what is uploaded while the picture is decoded again on a worker, where it can be,
    void sharpenElsewhere();
    /// as soon as the policy lets another be.
    void startSharpening();

    Extent extent_;
    Source source_;
    Rows rows_;
    std::future<std::optional<Image>> ahead_;
    Filter filter_;
    GpuHandle handle_;
    Extent uploaded_; ///< Of the largest level: smaller than the picture's when it was shrunk for the screen.
    mutable Sampling sampling_;
    bool wantsMipmaps_ = false;
    bool shrinksForScreen_ = false;
    bool shrunk_ = false;
    bool grew_ = false; ///< Held whole since it was drawn larger than the screen's size of it.
    int grewAt_ = 0;    ///< The last frame that drew it so.
    int patience_ = 0;  ///< Frames after which it is shrunk again, longer each time that it grows again.
    int drawnAt_ = 0;   ///< The last frame that drew it, or that waited for it to be decoded.
    static inline int frames_ = 0;
    bool keepsDrawnParts_ = false;
    bool packsParts_ = false; ///< Until it was planned again too often since it was unloaded.
    SheetParts parts_;
    SheetParts lately_; ///< What the frames fitted since `latelyFrom_`, for `planFromLately`.
    int latelyFrom_ = 0;
    int latelyFrames_ = 0; ///< How long a while is, for this picture.
    std::optional<Held> held_;
    Elsewhere elsewhere_;
    std::optional<Held> resident_;   ///< Drawn until the sharper copy that `ahead_` decodes is uploaded.
    std::optional<Sharper> sharper_; ///< Or that one, decoded by rows.
    bool mustWait_ = false;          ///< The frame draws what `resident_` does not hold.
    std::vector<Rect> unheldParts_;  ///< Fitted for a part that waits, and lacking in what is uploaded.
    bool packed_ = false;            ///< Holds only the parts, laid out anew.
    bool stale_ = false;             ///< Loaded, but planned otherwise since.
    int replans_ = 0;                ///< Since it was unloaded.
    int version_ = 0; ///< Counts the uploads, so that a frame can tell whether its pixels are still the same.
    bool opaque_ = false;
};

} // namespace stage
