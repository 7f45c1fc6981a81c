#pragma once

#include "platform/stage/base/Current.hpp"
#include "platform/stage/base/Object.hpp"
#include "platform/stage/render/DrawingPolicy.hpp"
#include "platform/stage/render/FramePresenter.hpp"
#include "platform/stage/render/FrameRecord.hpp"
#include "platform/stage/render/GpuHandle.hpp"
#include "platform/stage/render/Image.hpp"
#include "platform/stage/render/KeptLayers.hpp"
#include "platform/stage/render/Paint.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace stage {

struct DrawState;

/// The custom event that follows the loss of the drawing context. Textures and programs restore themselves.
inline constexpr std::string_view RendererRecreatedEvent = "event_renderer_recreated";

/// Draws in the order of the calls. Neighbours with the same texture and material share one draw call,
/// whatever their tint and blend. It records the frame (`RendererRecording.cpp`) and draws it; what changed
/// since the last one is `damage::changed`'s to say, which still layers to keep `KeptLayers`', and where to
/// draw `FramePresenter`'s.
class Renderer : public Current<Renderer> {
public:
    using Drawing = std::function<void()>;

    /// `openContext` makes a drawing context current. It is not called until something needs one.
    explicit Renderer(std::function<void()> openContext);
    ~Renderer();

    /// Fills `area`, which is in the space that `state` maps to the world, with `paint` times the tint.
    void fill(const DrawState& state, const Rect& area, const Paint& paint = {});

    /// Draws nothing, but fits the picture as `fill` would, for a part that is hidden now and shown soon: so
    /// that the picture is not uploaded again as it appears.
    void fitHidden(const DrawState& state, const Rect& area, const Paint& paint);

    /// Draws nothing, but fits the whole of `sheet` at the size at which the screen shows its art, for a
    /// scene that may draw any of its frames, as the table deals any card: so that the sheet is decoded with
    /// the rest of what the scene shows as it comes in, and a frame of it drawn for the first time waits for
    /// nothing.
    void fitEveryFrameOf(Texture& sheet);

    /// Records nothing of what `content` draws, but fits its pictures as drawing it would, and has those that
    /// a frame would decode itself decoded on the workers meanwhile: for a part that is shown once they are.
    /// With `clearToo`, what it draws clear is fitted as well, for an entrance that begins clear. Returns
    /// whether none is left to decode. Where nothing is decoded on workers, none ever is.
    bool fitAhead(const Drawing& content, bool clearToo);

    /// Fills only a polygon, given in fractions of `area`. All of it must be in sight of its first corner.
    void fillPolygon(const DrawState& state, const Rect& area, std::span<const Vec2> corners,
                     const Paint& paint = {});

    /// Runs `content`, showing only what falls inside an upright rectangle in world points. Clips nest.
    void clipToRect(const Rect& world, const Drawing& content);

    /// Runs `content`, showing only what falls on the areas that `shape` fills, whatever their colour.
    void clipToShape(const Drawing& shape, const Drawing& content);

    /// How many pixels a world point spans in what is being drawn.
    float pixelsPerPoint() const;

    /// What a frame changed in the window.
    struct FrameChange {
        bool whole = false;          ///< The whole window, its black around the viewport too.
        std::vector<Viewport> areas; ///< Otherwise these parts of the window, none on a still frame.

        explicit operator bool() const { return whole || !areas.empty(); }
    };

    /// Clears the window to black and shows in `viewport` what `content` draws within `view`. Only what
    /// differs from the last frame is rasterised again, and a frame equal to the last draws nothing: then
    /// there is nothing new to present. Where the window keeps what it was shown (`windowKeeps`), only the
    /// changed parts are drawn into it, to be presented one by one.
    FrameChange drawFrame(const Viewport& viewport, const Rect& view, const Drawing& content,
                          bool windowKeeps = false);

    /// The next frame is drawn whole, as after the window was covered.
    void redrawWhole();

    /// When frames are drawn in parts, through kept layers or straight into the window.
    const DrawingPolicy& policy() const { return policy_; }
    void setPolicy(const DrawingPolicy& policy) { policy_ = policy; }

    /// The same on a transparent render target of that size. Not for use while drawing. The image is empty
    /// when no such target can be made.
    Image drawToImage(Extent extent, const Rect& view, const Drawing& content);

    /// Hands the pixels of the next frame to `receiver` as soon as they are drawn.
    void readNextFrame(std::function<void(Image)> receiver);

    /// Of the last frame or image.
    int drawCalls() const { return drawCalls_; }

    /// Waits until what was drawn is in pixels, as presenting it would.
    void finish();

    /// For whoever is about to call the graphics library.
    void requireContext();

    /// Frees what the shader compiler keeps between builds, where there is a context. Returns whether a
    /// program was built since the last call.
    bool releaseCompiler();

    /// To be called as the context is destroyed. The next use opens another.
    void forgetContext();

private:
    /// A picture of the window's size, with a stencil.
    struct Canvas;

    void record(const Viewport& viewport, const Rect& view, const Drawing& content);
    void addQuad(const DrawState& state, const Rect& area, const std::array<Vec2, 4>& corners,
                 const Paint& paint);
    /// Fitted to `held`, in fractions with y down, where given, or else to the frame shown.
    void fitTexture(Texture& texture, const DrawState& state, const Rect& area,
                    const std::array<Vec2, 4>& corners, const Paint& paint,
                    const std::optional<Rect>& held = std::nullopt) const;
    Rect shownFrame(const DrawState& state, const Rect& area, const Paint& paint) const;
    void settleTextures();
    /// Along each axis of the world, in what is being drawn.
    Vec2 pixelsPerUnit() const;
    /// Into `into`, in runs that the driver samples at the largest level of their picture alone, or not.
    void splitByLevels(FrameBatch batch, std::vector<FrameBatch>& into) const;
    void startBatch(Texture* texture, Material* material);
    void createBuffers();
    void flush();
    void setScissor(const std::optional<Rect>& world);
    void stampShape(const Drawing& shape, int step);

    void execute(const RecordedFrame& frame, std::span<const FrameBatch> batches,
                 std::span<const PixelArea> areas, std::optional<Color> background,
                 const Viewport& target = {});
    static std::pair<Ref<Texture>, GpuHandle> newPicture(Extent extent);
    bool prepareCanvas(Extent extent);
    /// To draw into it, with its pixels back where they were let go.
    void bindCanvas();
    void emptyCanvas();
    /// Gives the bound framebuffer a stencil, in the first format that the driver draws with, which it
    /// writes to `chosen` where given; none where there is none.
    static GpuHandle attachNewStencil(Extent extent, unsigned* chosen = nullptr);
    /// Gives the bound framebuffer the canvas's stencil, made again where it was let go.
    void attachCanvasStencil();
    /// The batches from `first` that `drawing` names, into the picture that `kept` has where its part is as
    /// large, or a new one.
    void keep(std::unique_ptr<KeptPicture>& kept, const KeptLayers::Drawing& drawing, std::size_t first,
              Color background);
    /// Of the picture just kept above, from its pixels.
    void findOpaqueBlocks(KeptPicture& kept) const;
    /// Into the canvas, or else into the window.
    void redrawAreas(std::span<const PixelArea> areas, const std::optional<Viewport>& window);
    /// Of the part of the canvas that it `holds`; `over` blends it over what is there.
    void copyPicture(Texture& picture, const PixelArea& holds, std::span<const PixelArea> areas,
                     const Viewport& target = {}, bool over = false);
    void showCanvas(const Viewport& viewport, std::span<const PixelArea> areas, bool whole);
    /// Of the bound framebuffer, from `left` and `bottom`.
    Image readPixels(Extent extent, int left = 0, int bottom = 0) const;
    void deliverFrame(const Viewport& viewport);

    std::function<void()> openContext_;
    bool hasContext_ = false;
    GpuHandle vertexBuffer_;
    GpuHandle indexBuffer_;
    Ref<Texture> white_;

    DrawingPolicy policy_;

    // While recording
    std::vector<Texture*>* fitting_ = nullptr; ///< While a part is only fitted: the pictures that it draws.
    bool fitsClear_ = false;                   ///< And whether what it draws clear counts.
    std::unique_ptr<RecordedFrame> frame_; ///< What is being drawn: batches are sent only once it is whole.
    Viewport viewport_;
    Rect view_;
    std::optional<Rect> scissor_;
    std::optional<PixelArea> scissorArea_;
    int shapeDepth_ = 0;
    int stampStep_ = 0; ///< While a shape is stamped into the stencil, the change that it makes.
    bool clearStencil_ = false;
    Ref<Texture> texture_;
    Ref<Material> material_;
    std::size_t batchStart_ = 0;
    bool translucent_ = false;

    std::unique_ptr<RecordedFrame> shown_; ///< The last frame, as it is on the canvas.
    std::unique_ptr<Canvas> canvas_; ///< Keeps the picture between frames, so that parts can be redrawn.
    KeptLayers kept_;
    FramePresenter presenter_;

    int drawCalls_ = 0;
    std::vector<std::function<void(Image)>> frameReceivers_;
};

} // namespace stage
