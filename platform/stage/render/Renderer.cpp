/*
 * Records each frame as batches of quads, compares it with the frame shown before, and redraws
 * only what differs where it can. drawFrame() leads the way: it opens the context if need be,
 * records, works out the damage, lets the presenter choose between canvas and window, draws, hands
 * pixels to waiting receivers, and copies the canvas to the window where that is due. execute()
 * does the drawing, copies of kept pictures included. It and readPixels() act on whichever
 * framebuffer is bound, so the order of binding and calling matters. shown_ holds the last frame,
 * frame_ the one being recorded.
 */
#include "platform/stage/render/Renderer.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/render/Attribute.hpp"
#include "platform/stage/render/FrameDamage.hpp"
#include "platform/stage/render/Program.hpp"
#include "platform/stage/render/ProgramCache.hpp"
#include "platform/stage/render/RenderTarget.hpp"
#include "platform/stage/render/Texture.hpp"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstddef>

namespace stage {

// The offscreen picture of the frame, as large as the viewport, from which the window is filled.
// The kept pictures may borrow its stencil, so they are forgotten whenever a new canvas is made.
struct Renderer::Canvas {
    Extent extent;
    Ref<Texture> picture;
    GpuHandle stencil;
    unsigned stencilFormat = 0; ///< The first in which the driver drew, none where it drew in none.
    GpuHandle framebuffer;
    /// While frames go straight to the window, its pixels and its stencil are let go: the stencil took 2 MB
    /// at 1920 x 1080 at every screen.
    bool emptied = false;
};

namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, so a quad's corners must be
// recorded in order around its edge.
constexpr std::array<GLushort, 6> QuadIndices{0, 1, 2, 0, 2, 3};

// Undoes premultiplication, rounding to the nearest: channel 64 at alpha 128 gives (64 * 255 + 64)
// / 128 = 128. Alpha 0 returns early, since it cannot be divided by, and a channel above its alpha
// is held at 255.
Color straight(Color pixel) {
    if (pixel.a == 0 || pixel.a == Opaque) {
        return pixel;
    }
    const auto divided = [&](int channel) {
        return static_cast<std::uint8_t>(std::min((channel * 255 + pixel.a / 2) / pixel.a, 255));
    };
    return {divided(pixel.r), divided(pixel.g), divided(pixel.b), pixel.a};
}

// Maps the view to -1..1 on both axes, column by column as OpenGL expects. For a view from 0 to
// 960 the scale is 2 / 960 and the shift -1, so 0 lands at -1 and 960 at 1. The view needs a size
// on both axes, since both are divided by.
Matrix4 projectionOf(const Rect& view) {
    const Vec2 scale{2 / view.size.width, 2 / view.size.height};
    const Vec2 shift{-view.center().x * scale.x, -view.center().y * scale.y};
    return {scale.x, 0, 0, 0, 0, scale.y, 0, 0, 0, 0, 1, 0, shift.x, shift.y, 0, 1};
}

// The buffer is left bound, which createBuffers() relies on for the calls that follow.
GpuHandle bindNewBuffer(GLenum kind) {
    GLuint name = 0;
    glGenBuffers(1, &name);
    glBindBuffer(kind, name);
    return {name, [](GLuint dead) { glDeleteBuffers(1, &dead); }};
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

GpuHandle newStencil(GLenum format, Extent extent) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    GpuHandle stencil{name, [](GLuint dead) { glDeleteRenderbuffers(1, &dead); }};
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorage(GL_RENDERBUFFER, format, extent.width, extent.height);
    return stencil;
}

/// To the bound framebuffer; none takes the one there away.
void attachStencil(GLuint name) {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, name);
}

bool complete() {
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

} // namespace

// The context is not opened here but by requireContext(), at the first frame or image.
Renderer::Renderer(std::function<void()> openContext)
    : openContext_(std::move(openContext)),
      white_(make<Texture>(Image({1, 1}, color::White), Texture::Filter::Linear)),
      frame_(std::make_unique<RecordedFrame>()) {}

Renderer::~Renderer() {
    forgetContext();
}

// Does its work once, until forgetContext() makes the next drawing start again with a new context
// and new buffers.
void Renderer::requireContext() {
    if (!hasContext_) {
        openContext_();
        hasContext_ = true;
        createBuffers();
        // Premultiplied colours are added as they are, over what their alpha leaves of the pixel
        // beneath. This is set once per context; execute() only turns blending on and off.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
        // Every frame draws with it; built now, before a first frame that may still wait for its pictures.
        ProgramCache::current().plain().program().use();
    }
}

// Without a context this is false and the program's function, which needs one, is not called.
bool Renderer::releaseCompiler() {
    return hasContext_ && Program::releaseCompiler();
}

// The handles are abandoned before the kept pictures and the canvas that own some of them are
// destroyed, so keep this order. With shown_ gone, the next frame has nothing to be compared with.
void Renderer::forgetContext() {
    hasContext_ = false;
    presenter_.forget();
    GpuHandle::abandonAll();
    shown_.reset();
    kept_.forget();
    canvas_.reset();
}

// Fills one index buffer that serves every batch: the second quad gets 4, 5, 6, 4, 6, 7. Indices
// have 16 bits, so MostVertices must not go beyond 65536. Both buffers stay bound, and execute()
// uploads and draws through those bindings.
void Renderer::createBuffers() {
    std::vector<GLushort> indices;
    for (std::size_t first = 0; first < FrameBatch::MostVertices; first += RecordedFrame::Corners) {
        for (const GLushort corner : QuadIndices) {
            indices.push_back(static_cast<GLushort>(first + corner));
        }
    }
    indexBuffer_ = bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))), indices.data(),
                 GL_STATIC_DRAW);

    // Must be bound before the attributes are described, because each pointer remembers the buffer
    // bound at that moment. Uploading new data into the same buffer later leaves the pointers
    // valid.
    vertexBuffer_ = bindNewBuffer(GL_ARRAY_BUFFER);
    const auto describe = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the library takes an offset as a pointer.
        const auto* const start = reinterpret_cast<const void*>(offset);
        // Bytes are normalised, so a tint channel of 255 reaches the shader as 1, while floats
        // pass unchanged.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(FrameVertex), start);
    };
    describe(attribute::Position, 2, GL_FLOAT, offsetof(FrameVertex, position));
    describe(attribute::Point, 2, GL_FLOAT, offsetof(FrameVertex, point));
    describe(attribute::Tint, 4, GL_UNSIGNED_BYTE, offsetof(FrameVertex, tint));
}

// Draws into the bound framebuffer, area by area, with the batches in their recorded order within
// each area. Areas and scissors are in the frame's own pixels; only the target's x and y are used,
// to shift them. Without a background the old pixels stay beneath.
void Renderer::execute(const RecordedFrame& frame, std::span<const FrameBatch> batches,
                       std::span<const PixelArea> areas, std::optional<Color> background,
                       const Viewport& target) {
    const Matrix4 projection = projectionOf(frame.view);
    glViewport(target.x, target.y, frame.viewport.extent.width, frame.viewport.extent.height);
    const auto setScissor = [&](const PixelArea& area) {
        glScissor(target.x + area.x, target.y + area.y, area.width, area.height);
    };
    // Of a frame's many batches, few reach into a changed area, and sending the others costs all the same.
    std::vector<std::optional<PixelArea>> bounds;
    bounds.reserve(batches.size());
    for (const FrameBatch& batch : batches) {
        // A batch that clears the stencil acts on its whole scissor, whatever vertices it has, so
        // its reach is not taken from them.
        bounds.push_back(batch.clearsStencil ? batch.scissor.value_or(frame.whole())
                                             : damage::boundsOf(frame, batch, policy_));
    }
    glEnable(GL_SCISSOR_TEST);
    for (const PixelArea& area : areas) {
        setScissor(area);
        // The last batch of the area before may have been a stamp, which leaves the colour mask
        // off, and glClear obeys that mask.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        if (background) {
            glClearColor(background->r / 255.0f, background->g / 255.0f, background->b / 255.0f,
                         background->a / 255.0f);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        for (std::size_t i = 0; i < batches.size(); ++i) {
            const FrameBatch& batch = batches[i];
            const std::optional<PixelArea> inside =
                batch.scissor ? damage::intersection(area, *batch.scissor) : area;
            // Skipped when the scissor lies outside the area, when the batch reaches no pixel, or
            // when what it reaches lies elsewhere.
            if (!inside || !bounds[i] || !damage::intersection(*inside, *bounds[i])) {
                continue;
            }
            setScissor(*inside);
            const bool stencilled = batch.insideShape();
            setEnabled(GL_STENCIL_TEST, stencilled);
            if (stencilled) {
                // Only pixels whose stencil equals the batch's depth pass. A stamp with depth 1
                // and step 1 raises them to 2, a batch of depth 2 then draws just there, and a
                // stamp with depth 2 and step -1 puts them back to 1.
                glStencilFunc(GL_EQUAL, batch.stencilDepth, ~0U);
                const GLenum change = batch.stampStep > 0 ? GL_INCR : batch.stampStep < 0 ? GL_DECR : GL_KEEP;
                glStencilOp(GL_KEEP, GL_KEEP, change);
            }
            // Stamps change the stencil alone and leave the colours as they are.
            const GLboolean colors = batch.stampStep == 0 ? GL_TRUE : GL_FALSE;
            glColorMask(colors, colors, colors, colors);
            // Comes before the check for an empty batch, so that a batch with no vertices still
            // clears. The scissor set above keeps the clearing inside the area.
            if (batch.clearsStencil) {
                glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            }
            if (batch.count == 0 || !batch.material->program().use()) {
                continue;
            }
            const GLuint program = batch.material->program().handle_.name();
            glUniformMatrix4fv(glGetUniformLocation(program, "u_projection"), 1, GL_FALSE, projection.data());
            Material::apply(program, batch.uniforms);
            glBindTexture(GL_TEXTURE_2D, batch.texture->name());
            batch.texture->sampleLevels(!batch.largestLevelOnly);

            // Backgrounds are opaque and large, and a software rasteriser pays for every blended pixel.
            setEnabled(GL_BLEND, batch.translucent);

            // The upload starts at the batch's first vertex, so indices count from 0 for each
            // batch, and the shared index buffer is enough as long as no batch exceeds
            // MostVertices.
            const std::span vertices(frame.vertices.data() + batch.first, batch.count);
            glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertices)), vertices.data(),
                         GL_STREAM_DRAW);
            // Six indices for each four corners: 8 vertices make 2 quads and 12 indices.
            const auto indices =
                static_cast<GLsizei>(batch.count / RecordedFrame::Corners * QuadIndices.size());
            glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_SHORT, nullptr);
        }
    }
    // Left on, the scissor would also limit later clears of the window, such as the one in
    // showCanvas().
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Makes a texture and a framebuffer that draws into it, and leaves both bound. The pixels are
// undefined until drawn. Whether the framebuffer is complete is checked later, once a stencil is
// attached.
std::pair<Ref<Texture>, GpuHandle> Renderer::newPicture(Extent extent) {
    GLuint name = 0;
    glGenTextures(1, &name);
    Ref<Texture> picture =
        make<Texture>(extent, GpuHandle{name, [](GLuint dead) { glDeleteTextures(1, &dead); }});
    glBindTexture(GL_TEXTURE_2D, name);
    for (const GLenum parameter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, parameter, GL_NEAREST);
    }
    // OpenGL ES 2.0 samples a texture whose sides are not powers of two only with clamped edges
    // and without mipmaps.
    for (const GLenum parameter : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, parameter, GL_CLAMP_TO_EDGE);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, extent.width, extent.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glGenFramebuffers(1, &name);
    GpuHandle framebuffer{name, [](GLuint dead) { glDeleteFramebuffers(1, &dead); }};
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture->name(), 0);
    return {std::move(picture), std::move(framebuffer)};
}

// Returns whether the canvas is new. A new one holds no picture yet, so drawFrame() then treats
// the frame as redrawn.
bool Renderer::prepareCanvas(Extent extent) {
    if (canvas_ && canvas_->extent == extent && canvas_->framebuffer) {
        return false;
    }
    kept_.forget();
    canvas_ = std::make_unique<Canvas>();
    canvas_->extent = extent;
    std::tie(canvas_->picture, canvas_->framebuffer) = newPicture(extent);
    canvas_->stencil = attachNewStencil(extent, &canvas_->stencilFormat);
    return true;
}

// Tries each format on the bound framebuffer and keeps the first that makes it complete. When none
// does, the framebuffer is left without a stencil, the handle is empty and `chosen` is not
// written.
GpuHandle Renderer::attachNewStencil(Extent extent, unsigned* chosen) {
    // Nothing is drawn with depth, so a stencil alone does, where the driver has one.
    for (const GLenum format : {GLenum{GL_STENCIL_INDEX8}, GLenum{GL_DEPTH24_STENCIL8_OES}}) {
        GpuHandle stencil = newStencil(format, extent);
        attachStencil(stencil.name());
        if (complete()) {
            if (chosen != nullptr) {
                *chosen = format;
            }
            return stencil;
        }
    }
    attachStencil(0);
    log(LogLevel::Error, StageTag, format("Cannot draw into %dx%d pixels", extent.width, extent.height));
    return {};
}

void Renderer::attachCanvasStencil() {
    // A stencil let go by emptyCanvas() is made again in the format found to work, without trying
    // the others. A format of 0 means that none did.
    if (!canvas_->stencil && canvas_->stencilFormat != 0) {
        canvas_->stencil = newStencil(canvas_->stencilFormat, canvas_->extent);
    }
    attachStencil(canvas_->stencil.name());
}

void Renderer::bindCanvas() {
    glBindFramebuffer(GL_FRAMEBUFFER, canvas_->framebuffer.name());
    // Gives the picture its full size again after emptyCanvas() shrank it. Its old pixels are
    // lost.
    if (std::exchange(canvas_->emptied, false)) {
        glBindTexture(GL_TEXTURE_2D, canvas_->picture->name());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, canvas_->extent.width, canvas_->extent.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        attachCanvasStencil();
    }
}

void Renderer::emptyCanvas() {
    if (!std::exchange(canvas_->emptied, true)) {
        glBindTexture(GL_TEXTURE_2D, canvas_->picture->name());
        // Shrinking to one pixel keeps the texture's name and its place in the framebuffer, so
        // bindCanvas() only has to size it again. At 1920 x 1080 this lets go of 8,294,400 bytes
        // of pixels.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    // Taken away from the kept pictures first, which are drawn by now: the driver frees what a framebuffer
    // holds only once none does.
    if (canvas_->stencil) {
        for (const std::unique_ptr<KeptPicture>* kept : {&kept_.beneath, &kept_.above}) {
            // A kept picture with a stencil of its own does not hold the canvas's, and is left
            // alone.
            if (*kept && !(*kept)->stencil) {
                glBindFramebuffer(GL_FRAMEBUFFER, (*kept)->framebuffer.name());
                attachStencil(0);
            }
        }
        glBindFramebuffer(GL_FRAMEBUFFER, canvas_->framebuffer.name());
        attachStencil(0);
        canvas_->stencil = {};
    }
}

void Renderer::showCanvas(const Viewport& viewport, std::span<const PixelArea> areas, bool whole) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The scissor is off here, so this clears the window beyond the viewport too.
    if (whole) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const std::array all{PixelArea{.width = viewport.extent.width, .height = viewport.extent.height}};
    copyPicture(*canvas_->picture, all.front(), whole ? std::span<const PixelArea>(all) : areas, viewport);
}

// Draws the picture as a frame of one quad, placed where `holds` says. The view is as large as the
// canvas in pixels, so each texel falls on one pixel. With `over` it blends with what is there;
// otherwise it replaces it, which is why no background is needed.
void Renderer::copyPicture(Texture& picture, const PixelArea& holds, std::span<const PixelArea> areas,
                           const Viewport& target, bool over) {
    const Extent extent = canvas_->extent;
    const auto [width, height] = extent.size();
    RecordedFrame copy{.viewport = {.extent = extent}, .view = {{}, {width, height}}};
    const auto left = static_cast<float>(holds.x);
    const auto bottom = static_cast<float>(holds.y);
    const auto right = static_cast<float>(holds.x + holds.width);
    const auto top = static_cast<float>(holds.y + holds.height);
    copy.vertices = {{{left, bottom}, {0, 0}, color::White},
                     {{right, bottom}, {1, 0}, color::White},
                     {{right, top}, {1, 1}, color::White},
                     {{left, top}, {0, 1}, color::White}};
    Material& plain = ProgramCache::current().plain();
    copy.batches.push_back({.texture = &picture,
                            .material = &plain,
                            .uniforms = plain.values(),
                            .translucent = over,
                            .count = 4});
    execute(copy, copy.batches, areas, std::nullopt, target);
}

// Drawn over its part of the window into a picture of its own, beside the canvas, with the canvas's stencil
// where the driver can draw so, made again where the canvas let it go. One of another size is let go first:
// copied from it, the layers would cost no drawing, but both pictures are held for that frame, and in a run
// the peak as the spin strip spun came 3 MB higher at 1920 x 1080.
void Renderer::keep(std::unique_ptr<KeptPicture>& kept, const KeptLayers::Drawing& drawing, std::size_t first,
                    Color background) {
    const PixelArea& area = drawing.area;
    // A picture of the same size is used again even when its area has moved, since it is drawn
    // anew below.
    if (!kept || kept->area.width != area.width || kept->area.height != area.height) {
        kept = std::make_unique<KeptPicture>();
        std::tie(kept->picture, kept->framebuffer) = newPicture({area.width, area.height});
    }
    glBindFramebuffer(GL_FRAMEBUFFER, kept->framebuffer.name());
    if (!kept->stencil) {
        attachCanvasStencil();
        // OpenGL ES 2.0 lets a driver refuse attachments of different sizes, and the canvas's
        // stencil may be larger than this picture. Such a picture gets its own stencil.
        if (!complete()) {
            kept->stencil = attachNewStencil({area.width, area.height});
        }
    }
    kept->batches = drawing.batches;
    kept->area = area;
    // The negative offset brings the area's corner to the picture's origin: with area.x at 100,
    // pixel 100 of the frame lands in column 0.
    execute(*frame_, std::span(frame_->batches).subspan(first, drawing.batches), std::array{area}, background,
            {.x = -area.x, .y = -area.y});
    // Left to be drawn with the rest of the frame, a scene this large kept about 15 MB more of the driver's
    // memory long after (960 x 640).
    glFinish();
    // Reads back from the framebuffer still bound here. Only the layers above need it, as
    // drawFrame() leaves out changes hidden beneath their opaque blocks.
    if (&kept == &kept_.above) {
        findOpaqueBlocks(*kept);
    }
}

// Read a row of blocks at a time, so that the window's pixels are never all held at once.
void Renderer::findOpaqueBlocks(KeptPicture& kept) const {
    const PixelArea& area = kept.area;
    // At least 1, or the loop below would never advance.
    const int side = std::max(policy_.opaqueBlockPixels, 1);
    kept.opaque = damage::OpaqueBlocks(canvas_->extent, side, area);
    const auto width = static_cast<std::size_t>(area.width);
    std::vector<Color> strip(width * static_cast<std::size_t>(side));
    for (int bottom = 0; bottom < area.height; bottom += side) {
        // The last strip may be shorter: a height of 100 with a side of 32 is read as 32, 32, 32
        // and 4 lines.
        const int lines = std::min(side, area.height - bottom);
        glReadPixels(0, bottom, area.width, lines, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
        for (int line = 0; line < lines; ++line) {
            // The picture starts at its own origin, so the line is moved back to its place in the
            // frame.
            kept.opaque.see(area.y + bottom + line, std::span(strip).subspan(line * width, width), area.x);
        }
    }
}

// Copying pixels costs far less than drawing every layer beneath again, scaled and blended; and the layers
// above, premultiplied over transparent, blend over what changed as they would have one by one.
void Renderer::redrawAreas(std::span<const PixelArea> areas, const std::optional<Viewport>& window) {
    const Viewport target = window.value_or(Viewport{});
    if (window) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        bindCanvas();
    }
    if (kept_.beneath) {
        copyPicture(*kept_.beneath->picture, kept_.beneath->area, areas, target);
    }
    // The kept picture beneath already covers the areas; only without one are they cleared to
    // black first.
    execute(*frame_, kept_.between(*frame_), areas,
            kept_.beneath ? std::nullopt : std::optional(color::Black), target);
    if (kept_.above) {
        copyPicture(*kept_.above->picture, kept_.above->area, areas, target, true);
    }
}

// With no frame to compare, the next drawFrame() takes the whole window as changed.
void Renderer::redrawWhole() {
    shown_.reset();
}

// Returns what changed in the window, in the window's own pixels, or that all of it did. The
// window's framebuffer is bound on return.
Renderer::FrameChange Renderer::drawFrame(const Viewport& viewport, const Rect& view, const Drawing& content,
                                          bool windowKeeps) {
    requireContext();
    record(viewport, view, content);
    const std::array whole{frame_->whole()};
    const auto needStencil = [](std::span<const FrameBatch> batches) {
        return std::ranges::any_of(batches, &FrameBatch::usesStencil);
    };
    // The frame is kept to be compared with the next, and the last one's storage is recorded into.
    const auto nowShown = [this] {
        // At the first frame shown_ is null, so the swap leaves frame_ empty and a new one is made
        // for the next recording.
        std::swap(shown_, frame_);
        if (!frame_) {
            frame_ = std::make_unique<RecordedFrame>();
        }
    };
    const bool showsWhole = presenter_.showsWhole(viewport);
    if (presenter_.startsStraight(needStencil(frame_->batches))) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        execute(*frame_, frame_->batches, whole, color::Black, viewport);
        deliverFrame(viewport);
        nowShown();
        return {.whole = true};
    }
    // What the window shows is unknown, or none of it is where it was.
    const damage::FrameDamage damage = shown_ && !showsWhole ? damage::changed(*frame_, *shown_, policy_)
                                                             : damage::FrameDamage{.window = true};
    // prepareCanvas() must stay on the left: the other way round, damage to the whole window would
    // skip it, and the code below would use a canvas that is missing or of the wrong size.
    const bool redrawn = prepareCanvas(viewport.extent) || damage.window;
    if (redrawn) {
        kept_.forget();
    } else {
        // shown_ is set here, because without it the damage covers the window and the other branch
        // is taken.
        const KeptLayers::Plan plan = kept_.follow(*frame_, *shown_, damage.areas, policy_);
        if (plan.beneath.batches > 0) {
            keep(kept_.beneath, plan.beneath, 0, color::Black);
        }
        if (plan.above.batches > 0) {
            // The layers above are the last batches: 3 of 10 start at batch 7. They are drawn over
            // transparent, so that they can be blended over the rest later.
            keep(kept_.above, plan.above, frame_->batches.size() - plan.above.batches,
                 color::Black.withAlpha(0));
        }
    }
    // Beneath what is opaque above, nothing that changes shows: it need be neither drawn nor presented.
    const std::vector<PixelArea> shown =
        kept_.above ? damage::uncovered(damage.areas, kept_.above->opaque) : damage.areas;
    const FramePresenter::Route route = presenter_.route(
        redrawn, damage.window || !shown.empty(), windowKeeps, needStencil(kept_.between(*frame_)), policy_);
    // After a first frame that went straight to the window, a new canvas is drawn whole, but the window
    // needs only what changed since.
    const bool wholeWindow = damage.window || (redrawn && !route.windowHadFrame);
    std::vector<PixelArea> areas = wholeWindow ? std::vector<PixelArea>{whole.front()} : shown;
    // A window that does not keep its pixels between frames must be filled whole as soon as
    // anything changes.
    FrameChange change{.whole = wholeWindow || (!windowKeeps && !areas.empty())};
    switch (route.into) {
    case FramePresenter::Into::Nothing: break;
    case FramePresenter::Into::CanvasWhole:
        bindCanvas();
        execute(*frame_, frame_->batches, whole, color::Black);
        break;
    case FramePresenter::Into::CanvasAreas: redrawAreas(areas, std::nullopt); break;
    case FramePresenter::Into::WindowAreas:
        redrawAreas(areas, viewport);
        emptyCanvas();
        break;
    }
    // Where the canvas is behind, the window has the frame.
    const bool inWindow = presenter_.canvasBehind();
    glBindFramebuffer(GL_FRAMEBUFFER, inWindow ? 0 : canvas_->framebuffer.name());
    // The canvas starts at its own origin, so the viewport's offset counts only when reading from
    // the window.
    deliverFrame(inWindow ? viewport : Viewport{.extent = viewport.extent});
    // On the way straight to the window the areas are there already, and the canvas has just been
    // emptied.
    if (!areas.empty() && route.into != FramePresenter::Into::WindowAreas) {
        showCanvas(viewport, areas, change.whole);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    nowShown();
    if (!change.whole) {
        for (const PixelArea& area : areas) {
            // An area at x 5 in a viewport at x 10 is reported at x 15.
            change.areas.push_back({viewport.x + area.x, viewport.y + area.y, {area.width, area.height}});
        }
    }
    return change;
}

// Records into frame_ but leaves shown_ alone, so the next drawFrame() still compares with what
// the window shows. The pixels are read while the target lives, as its end binds the window again.
Image Renderer::drawToImage(Extent extent, const Rect& view, const Drawing& content) {
    requireContext();
    record({.extent = extent}, view, content);
    const RenderTarget target(extent);
    if (!target.isUsable()) {
        log(LogLevel::Error, StageTag, format("Cannot draw into %dx%d pixels", extent.width, extent.height));
        return {};
    }
    execute(*frame_, frame_->batches, std::array{PixelArea{0, 0, extent.width, extent.height}},
            color::Black.withAlpha(0));
    return readPixels(extent);
}

void Renderer::finish() {
    if (hasContext_) {
        glFinish();
    }
}

void Renderer::readNextFrame(std::function<void(Image)> receiver) {
    frameReceivers_.push_back(std::move(receiver));
}

// Reads from the bound framebuffer, and only when someone waits, since reading makes the processor
// wait for the drawing.
void Renderer::deliverFrame(const Viewport& viewport) {
    if (!frameReceivers_.empty()) {
        const Image image = readPixels(viewport.extent, viewport.x, viewport.y);
        // The list is emptied before the calls, so a receiver may ask for the following frame
        // without changing the list being walked.
        for (const auto& receiver : std::exchange(frameReceivers_, {})) {
            receiver(image);
        }
    }
}

Image Renderer::readPixels(Extent extent, int left, int bottom) const {
    const auto [width, height] = extent;
    Image image(extent);
    glReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // OpenGL gives the bottom row first, so rows are swapped in pairs: of 5 rows, 0 and 4, then 1
    // and 3, while 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + width, &image.at(0, height - 1 - y));
    }
    std::ranges::transform(image.pixels(), image.pixels().begin(), straight);
    return image;
}

} // namespace stage
