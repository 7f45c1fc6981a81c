#include "platform/stage/render/Renderer.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/render/Attribute.hpp"
#include "platform/stage/render/Program.hpp"
#include "platform/stage/render/ProgramCache.hpp"
#include "platform/stage/render/RenderTarget.hpp"
#include "platform/stage/render/Texture.hpp"
#include "platform/stage/render/TextureCache.hpp"
#include "platform/stage/scene/Node.hpp"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace stage {

struct Renderer::Vertex {
    Vec2 position;
    Vec2 point;
    Color tint;

    bool operator==(const Vertex&) const = default;
};

/// Neighbours that share a texture, a material and the state of the clips, in one draw call.
struct Renderer::Batch {
    Ref<Texture> texture; ///< Null for one that only clears the stencil.
    int textureVersion = 0;
    Ref<Material> material;
    Material::Values uniforms;
    bool translucent = false;
    std::optional<Area> scissor;
    int stencilDepth = 0;
    int stampStep = 0;
    bool clearsStencil = false; ///< Within the scissor, before drawing.
    std::size_t first = 0;      ///< Vertices, four to a quadrilateral.
    std::size_t count = 0;

    /// Whether the same vertices would give the same pixels.
    bool drawsLike(const Batch& other) const {
        return texture == other.texture && textureVersion == other.textureVersion &&
               material == other.material && uniforms == other.uniforms && translucent == other.translucent &&
               scissor == other.scissor && stencilDepth == other.stencilDepth &&
               stampStep == other.stampStep && clearsStencil == other.clearsStencil;
    }

    /// Whether it needs the stencil that the batches before it left.
    bool insideShape() const { return stencilDepth != 0 || stampStep != 0; }

    /// Whether it draws like `other`, and as many vertices.
    bool alike(const Batch& other) const { return drawsLike(other) && count == other.count; }
};

struct Renderer::Frame {
    Extent extent;
    Rect view;
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;
};

/// A picture of the window's size, with a stencil.
struct Renderer::Canvas {
    Extent extent;
    Ref<Texture> picture;
    GpuHandle stencil;
    GpuHandle framebuffer;
    /// While frames go straight to the window, its pixels are let go; the stencil stays.
    bool emptied = false;
};

/// Still layers drawn once into a picture of the canvas's size: the first batches, which the frames since
/// have all begun with, over black; or the last ones, which they have all ended with, over transparent.
struct Renderer::Kept {
    Ref<Texture> picture;
    GpuHandle framebuffer;
    std::size_t batches = 0;
    /// Of the layers above, which blocks of pixels hide all beneath them, row by row from the bottom left.
    std::vector<bool> opaqueBlocks;
    int columns = 0;
};

namespace {

/// As many as 16-bit indices can reach.
constexpr std::size_t BatchVertices = 65536;

constexpr std::array<GLushort, 6> QuadIndices{0, 1, 2, 0, 2, 3};
constexpr std::array<Vec2, 4> WholeArea{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

/// A premultiplied colour without alpha hides nothing behind it, so adding needs no blend state of its own.
Color premultiplied(Color tint, Blend blend) {
    return tint * Color{tint.a, tint.a, tint.a, blend == Blend::Additive ? std::uint8_t{0} : Opaque};
}

Color straight(Color pixel) {
    if (pixel.a == 0 || pixel.a == Opaque) {
        return pixel;
    }
    const auto divided = [&](int channel) {
        return static_cast<std::uint8_t>(std::min((channel * 255 + pixel.a / 2) / pixel.a, 255));
    };
    return {divided(pixel.r), divided(pixel.g), divided(pixel.b), pixel.a};
}

Matrix4 projectionOf(const Rect& view) {
    const Vec2 scale{2 / view.size.width, 2 / view.size.height};
    const Vec2 shift{-view.center().x * scale.x, -view.center().y * scale.y};
    return {scale.x, 0, 0, 0, 0, scale.y, 0, 0, 0, 0, 1, 0, shift.x, shift.y, 0, 1};
}

GpuHandle bindNewBuffer(GLenum kind) {
    GLuint name = 0;
    glGenBuffers(1, &name);
    glBindBuffer(kind, name);
    return {name, [](GLuint dead) { glDeleteBuffers(1, &dead); }};
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

/// Areas that are fewer than this are redrawn one by one, with every batch each time; more are joined.
constexpr std::size_t MostAreas = 8;

/// Around each changed quadrilateral, for the pixels that its edges touch.
constexpr int AreaMargin = 1;

/// The side of the square blocks in which the opaque parts of the layers above are known.
constexpr int OpaqueBlock = 8;

/// Frames that must begin with the same batches before their picture is kept. Keeping it costs about what
/// drawing them over the whole window does, which is lost where they change again at once.
constexpr int FramesBeforeBase = 3;

template <typename Area>
std::optional<Area> intersection(const Area& a, const Area& b) {
    const int left = std::max(a.x, b.x);
    const int bottom = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int top = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || top <= bottom) {
        return std::nullopt;
    }
    return Area{left, bottom, right - left, top - bottom};
}

template <typename Area>
Area enclosing(const Area& a, const Area& b) {
    const int left = std::min(a.x, b.x);
    const int bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - bottom};
}

/// All of them in one.
template <typename Area>
Area enclosingAll(const std::vector<Area>& areas) {
    Area all = areas.front();
    for (const Area& area : areas) {
        all = enclosing(all, area);
    }
    return all;
}

template <typename Area>
std::int64_t pixelsIn(std::span<const Area> areas) {
    std::int64_t pixels = 0;
    for (const Area& area : areas) {
        pixels += std::int64_t{area.width} * area.height;
    }
    return pixels;
}

/// Joins those that overlap, until none do, and all of them when they are too many.
template <typename Area>
std::vector<Area> joined(std::vector<Area> areas) {
    constexpr std::size_t MostToJoin = 64; // Joining takes the cube of their number, at worst.
    if (areas.size() > MostToJoin) {
        return {enclosingAll(areas)};
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < areas.size() && !merged; ++j) {
                if (intersection(areas[i], areas[j])) {
                    areas[i] = enclosing(areas[i], areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
        }
    }
    return areas.size() > MostAreas ? std::vector<Area>{enclosingAll(areas)} : areas;
}

} // namespace

Renderer::Renderer(std::function<void()> openContext)
    : openContext_(std::move(openContext)),
      white_(make<Texture>(Image({1, 1}, color::White), Texture::Filter::Linear)),
      frame_(std::make_unique<Frame>()) {}

Renderer::~Renderer() {
    forgetContext();
}

void Renderer::requireContext() {
    if (!hasContext_) {
        openContext_();
        hasContext_ = true;
        createBuffers();
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
        // Every frame draws with it; built now, before a first frame that may still wait for its pictures.
        ProgramCache::current().plain().program().use();
    }
}

bool Renderer::releaseCompiler() {
    return hasContext_ && Program::releaseCompiler();
}

void Renderer::forgetContext() {
    hasContext_ = false;
    drewStraight_ = false;
    canvasBehind_ = false;
    GpuHandle::abandonAll();
    shown_.reset();
    base_.reset();
    above_.reset();
    canvas_.reset();
}

void Renderer::createBuffers() {
    std::vector<GLushort> indices;
    for (std::size_t first = 0; first < BatchVertices; first += WholeArea.size()) {
        for (const GLushort corner : QuadIndices) {
            indices.push_back(static_cast<GLushort>(first + corner));
        }
    }
    indexBuffer_ = bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))), indices.data(),
                 GL_STATIC_DRAW);

    vertexBuffer_ = bindNewBuffer(GL_ARRAY_BUFFER);
    const auto describe = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the library takes an offset as a pointer.
        const auto* const start = reinterpret_cast<const void*>(offset);
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), start);
    };
    describe(attribute::Position, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(attribute::Point, 2, GL_FLOAT, offsetof(Vertex, point));
    describe(attribute::Tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
}

void Renderer::fill(const DrawState& state, const Rect& area, const Paint& paint) {
    addQuad(state, area, WholeArea, paint);
}

void Renderer::fitHidden(const DrawState& state, const Rect& area, const Paint& paint) {
    if (paint.texture != nullptr && paint.texture->filter() == Texture::Filter::Mipmapped) {
        fitTexture(*paint.texture, state, area, WholeArea, paint);
    }
}

void Renderer::fillPolygon(const DrawState& state, const Rect& area, std::span<const Vec2> corners,
                           const Paint& paint) {
    // A fan, two triangles at a time. An odd one out gets a partner without area.
    for (std::size_t i = 1; i + 1 < corners.size(); i += 2) {
        const Vec2 last = corners[std::min(i + 2, corners.size() - 1)];
        addQuad(state, area, {corners[0], corners[i], corners[i + 1], last}, paint);
    }
}

void Renderer::addQuad(const DrawState& state, const Rect& area, const std::array<Vec2, 4>& corners,
                       const Paint& paint) {
    Texture& texture = paint.texture != nullptr ? *paint.texture : *white_;
    if (state.tint.a == 0 && stampStep_ == 0) {
        return;
    }
    // Fitted to all that the frame draws of it before its upload, a picture is decoded once.
    if (texture.filter() == Texture::Filter::Mipmapped) {
        fitTexture(texture, state, area, corners, paint);
    }
    if (!texture.canLoad()) {
        return;
    }
    Material& material = paint.material != nullptr ? *paint.material : ProgramCache::current().plain();
    if (&texture != texture_ || &material != material_ ||
        frame_->vertices.size() - batchStart_ == BatchVertices) {
        startBatch(&texture, &material);
    }

    const Color tint = premultiplied(state.tint, paint.blend);
    translucent_ |= tint.a != Opaque || paint.material != nullptr; // And the picture's own, once loaded.
    for (const Vec2 corner : corners) {
        frame_->vertices.push_back(
            {state.transform.apply(area.origin + area.size.at(corner)), paint.mapping.apply(corner), tint});
    }
}

void Renderer::fitTexture(Texture& texture, const DrawState& state, const Rect& area,
                          const std::array<Vec2, 4>& corners, const Paint& paint) const {
    const Vec2 pixels{static_cast<float>(viewport_.extent.width) / view_.size.width,
                      static_cast<float>(viewport_.extent.height) / view_.size.height};
    const auto shrinkOf = [&](Size texels) {
        float shrink = 0;
        for (const Vec2 along : {corners[1], corners[3]}) {
            const Vec2 across = paint.mapping.apply(along) - paint.mapping.apply(corners[0]);
            const Vec2 shown = state.transform.apply(area.origin + area.size.at(along)) -
                               state.transform.apply(area.origin + area.size.at(corners[0]));
            shrink = std::max(shrink, std::hypot(across.x * texels.width, across.y * texels.height) /
                                          std::hypot(shown.x * pixels.x, shown.y * pixels.y));
        }
        return shrink;
    };
    // Until the plan holds: a whole picture may then be drawn smaller than its pixels.
    constexpr int MostChanges = 2;
    for (int change = 0; change < MostChanges; ++change) {
        if (!texture.fitDrawing(shrinkOf(texture.texels().size()))) {
            break;
        }
    }
    texture.fitPart(shownFrame(state, area, paint), shrinkOf(texture.extent().size()));
}

// A picture of its own, such as a background larger than the window, is held only as far as the window
// shows it, in 32nds of it, so that a small move needs no other upload. A frame of a sheet is held
// whole.
Rect Renderer::shownFrame(const DrawState& state, const Rect& area, const Paint& paint) const {
    const Rect whole{{0, 0}, {1, 1}};
    if (paint.frame != whole) {
        return paint.frame;
    }
    const Transform toWorld =
        state.transform * Transform{{area.size.width, 0}, {0, area.size.height}, area.origin};
    const Rect shown = paint.mapping.bounds(toWorld.inverse().bounds(view_).intersected(whole));
    constexpr float Steps = 32;
    const auto down = [&](float at) { return std::floor(at * Steps) / Steps; };
    const auto up = [&](float at) { return std::ceil(at * Steps) / Steps; };
    const Rect held =
        Rect::between({down(shown.left()), down(shown.bottom())}, {up(shown.right()), up(shown.top())});
    // Not in sight, or not an area: then all of it, as before.
    return std::isfinite(held.size.width) && std::isfinite(held.size.height) && held.size.width > 0 &&
                   held.size.height > 0
               ? held.intersected(whole)
               : whole;
}

// Each picture is uploaded as the whole frame needs it, and only then are the points of the parts that it
// holds moved to where it holds them.
void Renderer::settleTextures() {
    std::vector<Texture*> textures;
    for (const Batch& batch : frame_->batches) {
        if (batch.texture != nullptr) {
            batch.texture->takeUpHeld();
            textures.push_back(batch.texture);
        }
    }
    if (TextureCache* cache = TextureCache::currentIfAny()) {
        cache->releaseHeld(); // What the frame does not draw, before it decodes what it does.
    }
    Texture::loadAll(textures);
    std::erase_if(frame_->batches, [](const Batch& batch) {
        return batch.texture != nullptr && !batch.texture->isDrawable();
    });
    for (Batch& batch : frame_->batches) {
        Texture* texture = batch.texture;
        if (texture == nullptr) {
            continue;
        }
        batch.textureVersion = texture->version();
        batch.translucent |= !texture->isOpaque();
        if (!texture->isPacked()) {
            continue;
        }
        const std::span vertices(frame_->vertices.data() + batch.first, batch.count);
        for (std::size_t quad = 0; quad < vertices.size(); quad += WholeArea.size()) {
            const auto corners = vertices.subspan(quad, WholeArea.size());
            Vec2 low = corners[0].point;
            Vec2 high = low;
            for (const Vertex& corner : corners) {
                low = {std::min(low.x, corner.point.x), std::min(low.y, corner.point.y)};
                high = {std::max(high.x, corner.point.x), std::max(high.y, corner.point.y)};
            }
            const SheetParts::Move move = texture->moveFor(low, high);
            for (Vertex& corner : corners) {
                corner.point = move.apply(corner.point);
            }
        }
    }
}

void Renderer::startBatch(Texture* texture, Material* material) {
    flush();
    texture_ = texture;
    material_ = material;
}

void Renderer::flush() {
    const std::size_t count = frame_->vertices.size() - batchStart_;
    if (count > 0 || clearStencil_) {
        frame_->batches.push_back({.texture = count > 0 ? texture_ : nullptr,
                                   .textureVersion = count > 0 ? texture_->version() : 0,
                                   .material = count > 0 ? material_ : nullptr,
                                   .uniforms = count > 0 ? material_->values() : Material::Values{},
                                   .translucent = translucent_,
                                   .scissor = scissorArea_,
                                   .stencilDepth = shapeDepth_,
                                   .stampStep = stampStep_,
                                   .clearsStencil = std::exchange(clearStencil_, false),
                                   .first = batchStart_,
                                   .count = count});
    }
    batchStart_ = frame_->vertices.size();
    texture_ = nullptr;
    material_ = nullptr;
    translucent_ = false;
}

void Renderer::clipToRect(const Rect& world, const Drawing& content) {
    const std::optional<Rect> outer = scissor_;
    const Rect inner = outer.value_or(view_).intersected(world);
    if (inner.size.width > 0 && inner.size.height > 0) {
        setScissor(inner);
        content();
        setScissor(outer);
    }
}

void Renderer::setScissor(const std::optional<Rect>& world) {
    flush();
    scissor_ = world;
    scissorArea_.reset();
    if (world) {
        const auto column = [&](float x) {
            return static_cast<int>(
                std::lround((x - view_.left()) / view_.size.width * viewport_.extent.width));
        };
        const auto row = [&](float y) {
            return static_cast<int>(std::lround((y - view_.bottom()) * pixelsPerPoint()));
        };
        const int left = column(world->left());
        const int bottom = row(world->bottom());
        scissorArea_ = Area{left, bottom, column(world->right()) - left, row(world->top()) - bottom};
    }
}

// A pixel's stencil value is the number of nested shapes that it lies in.
void Renderer::clipToShape(const Drawing& shape, const Drawing& content) {
    flush();
    clearStencil_ = shapeDepth_ == 0;
    stampShape(shape, +1);
    content();
    stampShape(shape, -1);
}

void Renderer::stampShape(const Drawing& shape, int step) {
    flush();
    stampStep_ = step;
    shape();
    flush();
    stampStep_ = 0;
    shapeDepth_ += step;
}

float Renderer::pixelsPerPoint() const {
    return static_cast<float>(viewport_.extent.height) / view_.size.height;
}

void Renderer::record(Extent extent, const Rect& view, const Drawing& content) {
    Texture::countFrame();
    viewport_ = {.extent = extent};
    view_ = view;
    frame_->extent = extent;
    frame_->view = view;
    frame_->batches.clear();
    frame_->vertices.clear();
    batchStart_ = 0;
    content();
    flush();
    settleTextures();
    drawCalls_ = static_cast<int>(
        std::ranges::count_if(frame_->batches, [](const Batch& batch) { return batch.count > 0; }));
}

std::optional<Renderer::Area> Renderer::boundsOf(const Batch& batch, const Frame& frame, std::size_t first,
                                                 std::size_t count) const {
    if (count == 0) {
        return std::nullopt;
    }
    Vec2 low = frame.vertices[first].position;
    Vec2 high = low;
    for (std::size_t i = first; i < first + count; ++i) {
        const Vec2 at = frame.vertices[i].position;
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    const auto column = [&](float x) {
        return (x - frame.view.left()) / frame.view.size.width * static_cast<float>(frame.extent.width);
    };
    const auto row = [&](float y) {
        return (y - frame.view.bottom()) / frame.view.size.height * static_cast<float>(frame.extent.height);
    };
    // Far outside the window, floats do not fit in pixels.
    const auto clamped = [&](float pixel, int side) {
        return static_cast<int>(std::clamp(pixel, -1.0f, static_cast<float>(side) + 1));
    };
    const int left = clamped(std::floor(column(low.x)), frame.extent.width) - AreaMargin;
    const int bottom = clamped(std::floor(row(low.y)), frame.extent.height) - AreaMargin;
    const int right = clamped(std::ceil(column(high.x)), frame.extent.width) + AreaMargin;
    const int top = clamped(std::ceil(row(high.y)), frame.extent.height) + AreaMargin;
    std::optional<Area> bounds = intersection(Area{left, bottom, right - left, top - bottom},
                                              Area{0, 0, frame.extent.width, frame.extent.height});
    return bounds && batch.scissor ? intersection(*bounds, *batch.scissor) : bounds;
}

// Batches are matched from both ends. Of those that match, only the changed quadrilaterals are redrawn; the
// rest is redrawn whole, where it was and where it is.
std::vector<Renderer::Area> Renderer::changedAreas(const Frame& before) const {
    const Frame& now = *frame_;
    if (now.extent != before.extent || now.view != before.view) {
        return {{0, 0, now.extent.width, now.extent.height}};
    }
    const std::size_t shorter = std::min(now.batches.size(), before.batches.size());
    std::size_t prefix = 0;
    while (prefix < shorter && now.batches[prefix].alike(before.batches[prefix])) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < shorter - prefix && now.batches[now.batches.size() - 1 - suffix].alike(
                                            before.batches[before.batches.size() - 1 - suffix])) {
        ++suffix;
    }

    std::vector<Area> areas;
    const auto add = [&](const std::optional<Area>& area) {
        if (area) {
            areas.push_back(*area);
        }
    };
    const auto compare = [&](const Batch& mine, const Batch& theirs) {
        for (std::size_t quad = 0; quad < mine.count; quad += 4) {
            const auto* first = &now.vertices[mine.first + quad];
            if (!std::equal(first, first + 4, &before.vertices[theirs.first + quad])) {
                add(boundsOf(mine, now, mine.first + quad, 4));
                add(boundsOf(theirs, before, theirs.first + quad, 4));
            }
        }
    };
    for (std::size_t i = 0; i < prefix; ++i) {
        compare(now.batches[i], before.batches[i]);
    }
    for (std::size_t i = 1; i <= suffix; ++i) {
        compare(now.batches[now.batches.size() - i], before.batches[before.batches.size() - i]);
    }
    for (const Frame* frame : {&now, &before}) {
        for (std::size_t i = prefix; i + suffix < frame->batches.size(); ++i) {
            const Batch& batch = frame->batches[i];
            add(batch.count > 0 ? boundsOf(batch, *frame, batch.first, batch.count) : batch.scissor);
        }
    }
    return joined(std::move(areas));
}

// Batches that draw nothing in the window in either frame do not count as changed.
bool Renderer::drawsAsBefore(const Batch& mine, const Frame& before, const Batch& theirs) const {
    const Frame& now = *frame_;
    const auto* first = now.vertices.data() + mine.first;
    if (mine.alike(theirs) && std::equal(first, first + mine.count, before.vertices.data() + theirs.first)) {
        return true;
    }
    const auto unseen = [this](const Batch& batch, const Frame& frame) {
        return batch.count > 0 && !boundsOf(batch, frame, batch.first, batch.count);
    };
    return unseen(mine, now) && unseen(theirs, before);
}

std::size_t Renderer::unchangedBatches(const Frame& before) const {
    const Frame& now = *frame_;
    if (now.extent != before.extent || now.view != before.view) {
        return 0;
    }
    std::size_t same = 0;
    while (same < std::min(now.batches.size(), before.batches.size()) &&
           drawsAsBefore(now.batches[same], before, before.batches[same])) {
        ++same;
    }
    // Within a shape clip, what follows needs the stencil that the batches before it left.
    while (same > 0 && same < now.batches.size() && now.batches[same].insideShape()) {
        --same;
    }
    return same;
}

std::size_t Renderer::unchangedAbove(const Frame& before) const {
    const Frame& now = *frame_;
    if (now.extent != before.extent || now.view != before.view) {
        return 0;
    }
    const std::size_t size = now.batches.size();
    std::size_t same = 0;
    while (same < std::min(size, before.batches.size()) &&
           drawsAsBefore(now.batches[size - 1 - same], before,
                         before.batches[before.batches.size() - 1 - same])) {
        ++same;
    }
    // They are drawn apart from what lies beneath, so they must not begin inside a shape clip.
    while (same > 0 && now.batches[size - same].insideShape()) {
        --same;
    }
    return same;
}

bool Renderer::coversAreas(std::span<const Batch> batches, std::span<const Area> areas) const {
    const auto pixels = [](const Area& area) { return std::int64_t{area.width} * area.height; };
    std::int64_t covered = 0;
    std::int64_t all = 0;
    for (const Area& area : areas) {
        all += pixels(area);
        for (const Batch& batch : batches) {
            const std::optional<Area> bounds = boundsOf(batch, *frame_, batch.first, batch.count);
            if (const std::optional<Area> inside = bounds ? intersection(area, *bounds) : std::nullopt) {
                covered += pixels(*inside);
            }
        }
    }
    return covered > all;
}

void Renderer::execute(const Frame& frame, std::span<const Batch> batches, std::span<const Area> areas,
                       std::optional<Color> background, const Viewport& target) {
    const Matrix4 projection = projectionOf(frame.view);
    glViewport(target.x, target.y, frame.extent.width, frame.extent.height);
    const auto setScissor = [&](const Area& area) {
        glScissor(target.x + area.x, target.y + area.y, area.width, area.height);
    };
    // Of a frame's many batches, few reach into a changed area, and sending the others costs all the same.
    std::vector<std::optional<Area>> bounds;
    bounds.reserve(batches.size());
    for (const Batch& batch : batches) {
        bounds.push_back(batch.clearsStencil
                             ? batch.scissor.value_or(Area{0, 0, frame.extent.width, frame.extent.height})
                             : boundsOf(batch, frame, batch.first, batch.count));
    }
    glEnable(GL_SCISSOR_TEST);
    for (const Area& area : areas) {
        setScissor(area);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        if (background) {
            glClearColor(background->r / 255.0f, background->g / 255.0f, background->b / 255.0f,
                         background->a / 255.0f);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        for (std::size_t i = 0; i < batches.size(); ++i) {
            const Batch& batch = batches[i];
            const std::optional<Area> inside = batch.scissor ? intersection(area, *batch.scissor) : area;
            if (!inside || !bounds[i] || !intersection(*inside, *bounds[i])) {
                continue;
            }
            setScissor(*inside);
            const bool stencilled = batch.insideShape();
            setEnabled(GL_STENCIL_TEST, stencilled);
            if (stencilled) {
                glStencilFunc(GL_EQUAL, batch.stencilDepth, ~0U);
                const GLenum change = batch.stampStep > 0 ? GL_INCR : batch.stampStep < 0 ? GL_DECR : GL_KEEP;
                glStencilOp(GL_KEEP, GL_KEEP, change);
            }
            const GLboolean colors = batch.stampStep == 0 ? GL_TRUE : GL_FALSE;
            glColorMask(colors, colors, colors, colors);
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

            // Backgrounds are opaque and large, and a software rasteriser pays for every blended pixel.
            setEnabled(GL_BLEND, batch.translucent);

            const std::span vertices(frame.vertices.data() + batch.first, batch.count);
            glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertices)), vertices.data(),
                         GL_STREAM_DRAW);
            const auto indices = static_cast<GLsizei>(batch.count / WholeArea.size() * QuadIndices.size());
            glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_SHORT, nullptr);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

std::pair<Ref<Texture>, GpuHandle> Renderer::newPicture(Extent extent) {
    GLuint name = 0;
    glGenTextures(1, &name);
    Ref<Texture> picture =
        make<Texture>(extent, GpuHandle{name, [](GLuint dead) { glDeleteTextures(1, &dead); }});
    glBindTexture(GL_TEXTURE_2D, name);
    for (const GLenum parameter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, parameter, GL_NEAREST);
    }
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

bool Renderer::prepareCanvas(Extent extent) {
    if (canvas_ && canvas_->extent == extent && canvas_->framebuffer) {
        return false;
    }
    base_.reset();
    canvas_ = std::make_unique<Canvas>();
    canvas_->extent = extent;
    std::tie(canvas_->picture, canvas_->framebuffer) = newPicture(extent);
    GLuint name = 0;
    // Nothing is drawn with depth, so a stencil alone does, where the driver has one.
    for (const GLenum format : {GLenum{GL_STENCIL_INDEX8}, GLenum{GL_DEPTH24_STENCIL8_OES}}) {
        glGenRenderbuffers(1, &name);
        canvas_->stencil = {name, [](GLuint dead) { glDeleteRenderbuffers(1, &dead); }};
        glBindRenderbuffer(GL_RENDERBUFFER, name);
        glRenderbufferStorage(GL_RENDERBUFFER, format, extent.width, extent.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, name);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
            return true;
        }
    }
    log(LogLevel::Error, StageTag, format("Cannot draw into %dx%d pixels", extent.width, extent.height));
    return true;
}

void Renderer::bindCanvas() {
    if (std::exchange(canvas_->emptied, false)) {
        glBindTexture(GL_TEXTURE_2D, canvas_->picture->name());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, canvas_->extent.width, canvas_->extent.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, canvas_->framebuffer.name());
}

void Renderer::emptyCanvas() {
    if (!std::exchange(canvas_->emptied, true)) {
        glBindTexture(GL_TEXTURE_2D, canvas_->picture->name());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
}

void Renderer::showCanvas(const Viewport& viewport, std::span<const Area> areas, bool whole) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (whole) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const std::array all{Area{0, 0, viewport.extent.width, viewport.extent.height}};
    copyPicture(*canvas_->picture, whole ? std::span<const Area>(all) : areas, viewport);
}

void Renderer::copyPicture(Texture& picture, std::span<const Area> areas, const Viewport& target, bool over) {
    const Extent extent = canvas_->extent;
    const auto [width, height] = extent.size();
    Frame copy{.extent = extent, .view = {{}, {width, height}}};
    copy.vertices = {{{0, 0}, {0, 0}, color::White},
                     {{width, 0}, {1, 0}, color::White},
                     {{width, height}, {1, 1}, color::White},
                     {{0, height}, {0, 1}, color::White}};
    Material& plain = ProgramCache::current().plain();
    copy.batches.push_back({.texture = &picture,
                            .material = &plain,
                            .uniforms = plain.values(),
                            .translucent = over,
                            .count = 4});
    execute(copy, copy.batches, areas, std::nullopt, target);
}

// Drawn over the whole window into a picture of its own, beside the canvas, with the canvas's stencil.
void Renderer::keep(std::unique_ptr<Kept>& kept, std::size_t first, std::size_t count, Color background) {
    if (!kept) {
        kept = std::make_unique<Kept>();
        std::tie(kept->picture, kept->framebuffer) = newPicture(canvas_->extent);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  canvas_->stencil.name());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, kept->framebuffer.name());
    kept->batches = count;
    execute(*frame_, std::span(frame_->batches).subspan(first, count),
            std::array{Area{0, 0, canvas_->extent.width, canvas_->extent.height}}, background);
    // Left to be drawn with the rest of the frame, a scene this large kept about 15 MB more of the driver's
    // memory long after (960 x 640).
    glFinish();
    if (&kept == &above_) {
        findOpaqueBlocks(*kept);
    }
}

// Read a row of blocks at a time, so that the window's pixels are never all held at once.
void Renderer::findOpaqueBlocks(Kept& kept) const {
    const auto [width, height] = canvas_->extent;
    kept.columns = (width + OpaqueBlock - 1) / OpaqueBlock;
    const int rows = (height + OpaqueBlock - 1) / OpaqueBlock;
    kept.opaqueBlocks.assign(static_cast<std::size_t>(kept.columns) * rows, true);
    std::vector<Color> strip(static_cast<std::size_t>(width) * OpaqueBlock);
    for (int row = 0; row < rows; ++row) {
        const int lines = std::min(OpaqueBlock, height - row * OpaqueBlock);
        glReadPixels(0, row * OpaqueBlock, width, lines, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
        for (int line = 0; line < lines; ++line) {
            for (int x = 0; x < width; ++x) {
                if (strip[static_cast<std::size_t>(line) * width + x].a != Opaque) {
                    kept.opaqueBlocks[static_cast<std::size_t>(row) * kept.columns + x / OpaqueBlock] = false;
                }
            }
        }
    }
}

// Only the edges are cut back, a row or a column of blocks at a time: what changes beneath a panel mostly
// reaches out of it on one side.
std::vector<Renderer::Area> Renderer::uncovered(const std::vector<Area>& areas) const {
    const Kept& kept = *above_;
    const auto opaque = [&](int column, int row) {
        return kept.opaqueBlocks[static_cast<std::size_t>(row) * kept.columns + column];
    };
    const auto opaqueRow = [&](int row, int left, int right) {
        for (int column = left; column < right; ++column) {
            if (!opaque(column, row)) {
                return false;
            }
        }
        return true;
    };
    const auto opaqueColumn = [&](int column, int bottom, int top) {
        for (int row = bottom; row < top; ++row) {
            if (!opaque(column, row)) {
                return false;
            }
        }
        return true;
    };
    std::vector<Area> seen;
    for (const Area& area : areas) {
        int left = area.x / OpaqueBlock;
        int bottom = area.y / OpaqueBlock;
        int right = (area.x + area.width + OpaqueBlock - 1) / OpaqueBlock;
        int top = (area.y + area.height + OpaqueBlock - 1) / OpaqueBlock;
        for (bool cut = true; cut && left < right && bottom < top;) {
            const int before = (right - left) + (top - bottom);
            while (bottom < top && opaqueRow(bottom, left, right)) {
                ++bottom;
            }
            while (bottom < top && opaqueRow(top - 1, left, right)) {
                --top;
            }
            while (left < right && opaqueColumn(left, bottom, top)) {
                ++left;
            }
            while (left < right && opaqueColumn(right - 1, bottom, top)) {
                --right;
            }
            cut = (right - left) + (top - bottom) < before;
        }
        if (left < right && bottom < top) {
            const Area blocks{left * OpaqueBlock, bottom * OpaqueBlock, (right - left) * OpaqueBlock,
                              (top - bottom) * OpaqueBlock};
            seen.push_back(*intersection(area, blocks));
        }
    }
    return seen;
}

std::span<const Renderer::Batch> Renderer::batchesBetweenKept() const {
    const std::size_t first = base_ ? base_->batches : 0;
    const std::size_t last = frame_->batches.size() - (above_ ? above_->batches : 0);
    return std::span(frame_->batches).subspan(first, last - first);
}

// Copying pixels costs far less than drawing every layer beneath again, scaled and blended; and the layers
// above, premultiplied over transparent, blend over what changed as they would have one by one.
void Renderer::redrawAreas(std::span<const Area> areas, const std::optional<Viewport>& window) {
    const Viewport target = window.value_or(Viewport{});
    if (window) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        bindCanvas();
    }
    if (base_) {
        copyPicture(*base_->picture, areas, target);
    }
    execute(*frame_, batchesBetweenKept(), areas, base_ ? std::nullopt : std::optional(color::Black), target);
    if (above_) {
        copyPicture(*above_->picture, areas, target, true);
    }
}

void Renderer::redrawWhole() {
    shown_.reset();
}

Renderer::FrameChange Renderer::drawFrame(const Viewport& viewport, const Rect& view, const Drawing& content,
                                          bool windowKeeps) {
    requireContext();
    record(viewport.extent, view, content);
    const std::array whole{Area{0, 0, viewport.extent.width, viewport.extent.height}};
    const bool unknown = !shown_; // What the window shows.
    if (unknown) {
        shown_ = std::make_unique<Frame>();
    }
    // The first picture goes straight to the window, sooner by the making of the canvas and a copy, unless it
    // needs a stencil, which the window may lack. The next frame fills the canvas, and shows only what
    // changed.
    const bool stencilled = std::ranges::any_of(
        frame_->batches, [](const Batch& batch) { return batch.insideShape() || batch.clearsStencil; });
    if (!std::exchange(drewStraight_, true) && !stencilled) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        execute(*frame_, frame_->batches, whole, color::Black, viewport);
        deliverFrame(viewport);
        std::swap(shown_, frame_);
        canvasBehind_ = true;
        return {.whole = true};
    }
    const bool fresh = prepareCanvas(viewport.extent);
    const bool behind = std::exchange(canvasBehind_, false);
    std::vector<Area> areas;
    FrameChange change;
    bool straight = false; // Drawn into the window.
    if (fresh || unknown) {
        // A new canvas is drawn whole. After a first frame that went straight to the window, the window needs
        // only what changed since.
        bindCanvas();
        execute(*frame_, frame_->batches, whole, color::Black);
        if (behind && !unknown) {
            areas = changedAreas(*shown_);
            change.whole = !windowKeeps && !areas.empty();
        } else {
            areas = {whole.begin(), whole.end()};
            change.whole = true;
        }
        base_.reset();
        above_.reset();
        stillBatches_ = 0;
        stillFrames_ = 0;
        stillPixels_ = 0;
        aboveBatches_ = 0;
        aboveFrames_ = 0;
        abovePixels_ = 0;
    } else {
        areas = changedAreas(*shown_);
        change.whole = !windowKeeps && !areas.empty();
        const std::size_t still = unchangedBatches(*shown_);
        const std::size_t above = std::min(unchangedAbove(*shown_), frame_->batches.size() - still);
        // Where nothing moves, the pictures would only take up memory.
        if (base_ && (base_->batches > still || areas.empty())) {
            base_.reset();
        }
        if (above_ && (above_->batches > above || areas.empty())) {
            above_.reset();
        }
        // A kept picture costs a drawing of the whole window and the memory of one, and saves each frame the
        // drawing of its layers beneath what changed: so it is made once what was drawn again beneath the
        // changes since they began adds up to the window. A card's or a chip's short flight never pays for
        // it; an animation that goes on, such as the menu's logo, does within a fraction of a second.
        const std::int64_t changed = pixelsIn(std::span<const Area>(areas));
        const std::int64_t window = std::int64_t{viewport.extent.width} * viewport.extent.height;
        stillFrames_ = still == stillBatches_ ? stillFrames_ + 1 : 0;
        stillPixels_ = still == stillBatches_ ? stillPixels_ + changed : 0;
        stillBatches_ = still;
        aboveFrames_ = above == aboveBatches_ ? aboveFrames_ + 1 : 0;
        abovePixels_ = above == aboveBatches_ ? abovePixels_ + changed : 0;
        aboveBatches_ = above;
        if (!areas.empty() && still > 0 && stillFrames_ >= FramesBeforeBase && stillPixels_ >= window &&
            (!base_ || base_->batches < still)) {
            keep(base_, 0, still, color::Black);
        }
        // Only where they cover the changed areas more than once over does their picture pay.
        const std::size_t firstAbove = frame_->batches.size() - above;
        if (!areas.empty() && above > 0 && aboveFrames_ >= FramesBeforeBase && abovePixels_ >= window &&
            (!above_ || above_->batches < above) &&
            coversAreas(std::span(frame_->batches).subspan(firstAbove), areas)) {
            keep(above_, firstAbove, above, color::Black.withAlpha(0));
        }
        // Beneath what is opaque above, nothing that changes shows: it need be neither drawn nor presented.
        if (above_ && !areas.empty()) {
            areas = uncovered(areas);
            change.whole = !windowKeeps && !areas.empty();
        }
        // Where the window keeps its pixels, what changed can be drawn straight into it, without the canvas
        // and a copy from it, while no stencil is needed, which the window lacks. The canvas then falls
        // behind, and is drawn whole again when it is needed: so only after a few such frames in a row.
        const bool needsStencil = std::ranges::any_of(batchesBetweenKept(), [](const Batch& batch) {
            return batch.insideShape() || batch.clearsStencil;
        });
        if (!areas.empty()) {
            windowFrames_ = windowKeeps && !needsStencil ? windowFrames_ + 1 : 0;
        }
        straight = !areas.empty() && windowFrames_ > 0 && (behind || windowFrames_ > FramesBeforeBase);
        if (straight) {
            redrawAreas(areas, viewport);
            emptyCanvas();
        } else if (behind && !areas.empty()) {
            bindCanvas();
            execute(*frame_, frame_->batches, whole, color::Black);
        } else if (!areas.empty()) {
            redrawAreas(areas, std::nullopt);
        }
        canvasBehind_ = (behind && areas.empty()) || straight;
    }
    // Where the canvas is behind, the window has the frame.
    glBindFramebuffer(GL_FRAMEBUFFER, canvasBehind_ ? 0 : canvas_->framebuffer.name());
    deliverFrame(canvasBehind_ ? viewport : Viewport{.extent = viewport.extent});
    if (!areas.empty() && !straight) {
        showCanvas(viewport, areas, change.whole);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::swap(shown_, frame_);
    if (!change.whole) {
        for (const Area& area : areas) {
            change.areas.push_back({viewport.x + area.x, viewport.y + area.y, {area.width, area.height}});
        }
    }
    return change;
}

Image Renderer::drawToImage(Extent extent, const Rect& view, const Drawing& content) {
    requireContext();
    record(extent, view, content);
    const RenderTarget target(extent);
    if (!target.isUsable()) {
        log(LogLevel::Error, StageTag, format("Cannot draw into %dx%d pixels", extent.width, extent.height));
        return {};
    }
    execute(*frame_, frame_->batches, std::array{Area{0, 0, extent.width, extent.height}},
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

void Renderer::deliverFrame(const Viewport& viewport) {
    if (!frameReceivers_.empty()) {
        const Image image = readPixels(viewport.extent, viewport.x, viewport.y);
        for (const auto& receiver : std::exchange(frameReceivers_, {})) {
            receiver(image);
        }
    }
}

Image Renderer::readPixels(Extent extent, int left, int bottom) const {
    const auto [width, height] = extent;
    Image image(extent);
    glReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + width, &image.at(0, height - 1 - y));
    }
    std::ranges::transform(image.pixels(), image.pixels().begin(), straight);
    return image;
}

} // namespace stage
