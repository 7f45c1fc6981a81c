#include "platform/stage/render/ProgramCache.hpp"
#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/render/Texture.hpp"
#include "platform/stage/render/TextureCache.hpp"
#include "platform/stage/scene/Node.hpp"
#include "platform/stage/scene/Screen.hpp"

#include <algorithm>
#include <cmath>

// What the nodes draw is taken down here as a frame of batches; none of it reaches the driver before the
// frame is whole.

namespace stage {
namespace {

constexpr std::array<Vec2, 4> WholeArea{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

/// A premultiplied colour without alpha hides nothing behind it, so adding needs no blend state of its own.
Color premultiplied(Color tint, Blend blend) {
    return tint * Color{tint.a, tint.a, tint.a, blend == Blend::Additive ? std::uint8_t{0} : Opaque};
}

} // namespace

void Renderer::fill(const DrawState& state, const Rect& area, const Paint& paint) {
    addQuad(state, area, WholeArea, paint);
}

void Renderer::fitHidden(const DrawState& state, const Rect& area, const Paint& paint) {
    if (paint.texture != nullptr && paint.texture->filter() == Texture::Filter::Mipmapped) {
        fitTexture(*paint.texture, state, area, WholeArea, paint);
        if (fitting_ != nullptr) {
            fitting_->push_back(paint.texture);
        }
    }
}

void Renderer::fitEveryFrameOf(Texture& sheet) {
    const Rect whole{{0, 0}, {1, 1}};
    const Rect points{{0, 0}, sheet.extent().size() / Screen::current().contentScale()};
    const Paint paint{&sheet};
    fitTexture(sheet, {Transform{}, color::White}, points, WholeArea, paint, whole);
    if (fitting_ != nullptr) {
        fitting_->push_back(&sheet);
    }
}

bool Renderer::fitAhead(const Drawing& content, bool clearToo) {
    std::vector<Texture*> fitted;
    std::vector<Texture*>* const outer = std::exchange(fitting_, &fitted);
    const bool outerClear = std::exchange(fitsClear_, clearToo);
    content();
    fitting_ = outer;
    fitsClear_ = outerClear;
    bool ready = true;
    std::vector<Texture*> seen;
    for (Texture* texture : fitted) {
        if (std::ranges::find(seen, texture) == seen.end()) {
            seen.push_back(texture);
            ready = texture->decodeBeforeShown() && ready;
        }
    }
    // A part that waits within one that waits: the outer one waits for its pictures too.
    if (outer != nullptr) {
        outer->insert(outer->end(), seen.begin(), seen.end());
    }
    return ready;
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
    // An entrance that begins clear has what it draws so fitted before it is shown.
    if (state.tint.a == 0 && stampStep_ == 0 && !(fitting_ != nullptr && fitsClear_)) {
        texture.keepResident(); // It may show in a moment, as it fades in.
        return;
    }
    // Fitted to all that the frame draws of it before its upload, a picture is decoded once.
    if (texture.filter() == Texture::Filter::Mipmapped) {
        fitTexture(texture, state, area, corners, paint);
    }
    if (fitting_ != nullptr) {
        if (paint.texture != nullptr) {
            fitting_->push_back(paint.texture);
        }
        return;
    }
    if (!texture.canLoad()) {
        return;
    }
    Material& material = paint.material != nullptr ? *paint.material : ProgramCache::current().plain();
    if (&texture != texture_ || &material != material_ ||
        frame_->vertices.size() - batchStart_ == FrameBatch::MostVertices) {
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
                          const std::array<Vec2, 4>& corners, const Paint& paint,
                          const std::optional<Rect>& held) const {
    const Vec2 pixels = pixelsPerUnit();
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
    texture.fitPart(held.value_or(shownFrame(state, area, paint)), shrinkOf(texture.extent().size()),
                    fitting_ == nullptr);
}

// A picture of its own, such as a background larger than the window, is held only as far as the window
// shows it, in the policy's steps, so that a small move needs no other upload. A frame of a sheet is held
// whole.
Rect Renderer::shownFrame(const DrawState& state, const Rect& area, const Paint& paint) const {
    const Rect whole{{0, 0}, {1, 1}};
    if (paint.frame != whole) {
        return paint.frame;
    }
    const Transform toWorld =
        state.transform * Transform{{area.size.width, 0}, {0, area.size.height}, area.origin};
    const Rect shown = paint.mapping.bounds(toWorld.inverse().bounds(view_).intersected(whole));
    const float steps = 1 / policy_.heldPictureStep;
    const auto down = [&](float at) { return std::floor(at * steps) / steps; };
    const auto up = [&](float at) { return std::ceil(at * steps) / steps; };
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
    for (const FrameBatch& batch : frame_->batches) {
        if (batch.texture != nullptr) {
            batch.texture->takeUpHeld();
            textures.push_back(batch.texture);
        }
    }
    if (TextureCache* cache = TextureCache::currentIfAny()) {
        cache->releaseHeld(); // What the frame does not draw, before it decodes what it does.
    }
    Texture::loadAll(textures);
    std::erase_if(frame_->batches, [](const FrameBatch& batch) {
        return batch.texture != nullptr && !batch.texture->isDrawable();
    });
    std::vector<FrameBatch> batches;
    batches.reserve(frame_->batches.size());
    for (FrameBatch& batch : frame_->batches) {
        Texture* texture = batch.texture;
        if (texture == nullptr) {
            batches.push_back(std::move(batch));
            continue;
        }
        batch.textureVersion = texture->version();
        batch.translucent |= !texture->isOpaque();
        const std::span vertices(frame_->vertices.data() + batch.first, batch.count);
        for (std::size_t quad = 0; texture->isPacked() && quad < vertices.size();
             quad += RecordedFrame::Corners) {
            const auto corners = vertices.subspan(quad, RecordedFrame::Corners);
            Vec2 low = corners[0].point;
            Vec2 high = low;
            for (const FrameVertex& corner : corners) {
                low = {std::min(low.x, corner.point.x), std::min(low.y, corner.point.y)};
                high = {std::max(high.x, corner.point.x), std::max(high.y, corner.point.y)};
            }
            const SheetParts::Move move = texture->moveFor(low, high);
            for (FrameVertex& corner : corners) {
                corner.point = move.apply(corner.point);
            }
        }
        splitByLevels(std::move(batch), batches);
    }
    frame_->batches = std::move(batches);
    // Once the frame is mapped onto what is uploaded, which it is drawn from until a copy takes its place.
    if (TextureCache* cache = TextureCache::currentIfAny()) {
        cache->planFromLately();
    }
}

// Where the picture has mipmaps, runs of quadrilaterals that the driver samples at the largest level alone
// are batches of their own, where they cover enough pixels to pay for a draw of their own: as the menu's
// logo, all drawn at its size but for a glint or two.
void Renderer::splitByLevels(FrameBatch batch, std::vector<FrameBatch>& into) const {
    const Texture& texture = *batch.texture;
    if (!policy_.largestLevelAloneWherePossible || !texture.drawnWithMipmaps()) {
        into.push_back(std::move(batch));
        return;
    }
    const Vec2 pixels = pixelsPerUnit();
    const std::span vertices(frame_->vertices.data() + batch.first, batch.count);
    struct Run {
        std::size_t from = 0; ///< Vertices, from the batch's first.
        bool largest = false;
        double pixels = 0;
    };
    std::vector<Run> runs;
    for (std::size_t quad = 0; quad < vertices.size(); quad += RecordedFrame::Corners) {
        const auto corners = vertices.subspan(quad, RecordedFrame::Corners);
        const bool largest =
            samplesTheLargestLevel(mostTexelsPerPixel(corners, texture.drawnTexels(), pixels));
        if (runs.empty() || runs.back().largest != largest) {
            runs.push_back({.from = quad, .largest = largest});
        }
        runs.back().pixels += pixelsCovered(corners, pixels);
    }
    std::vector<Run> paying;
    for (Run run : runs) {
        run.largest &= runs.size() == 1 || run.pixels >= static_cast<double>(policy_.pixelsWorthADraw);
        if (paying.empty() || paying.back().largest != run.largest) {
            paying.push_back(run);
        }
    }
    for (std::size_t i = 0; i < paying.size(); ++i) {
        FrameBatch run = batch;
        run.first = batch.first + paying[i].from;
        run.count = (i + 1 < paying.size() ? paying[i + 1].from : batch.count) - paying[i].from;
        run.largestLevelOnly = paying[i].largest;
        run.clearsStencil = batch.clearsStencil && i == 0; // Once, before the first.
        into.push_back(std::move(run));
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
    if (fitting_ != nullptr) {
        content();
        return;
    }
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
        scissorArea_ = PixelArea{left, bottom, column(world->right()) - left, row(world->top()) - bottom};
    }
}

// A pixel's stencil value is the number of nested shapes that it lies in.
void Renderer::clipToShape(const Drawing& shape, const Drawing& content) {
    if (fitting_ != nullptr) {
        shape();
        content();
        return;
    }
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

Vec2 Renderer::pixelsPerUnit() const {
    return {static_cast<float>(viewport_.extent.width) / view_.size.width,
            static_cast<float>(viewport_.extent.height) / view_.size.height};
}

float Renderer::pixelsPerPoint() const {
    return pixelsPerUnit().y;
}

void Renderer::record(const Viewport& viewport, const Rect& view, const Drawing& content) {
    Texture::countFrame();
    viewport_ = {.extent = viewport.extent};
    view_ = view;
    frame_->viewport = viewport;
    frame_->view = view;
    frame_->batches.clear();
    frame_->vertices.clear();
    batchStart_ = 0;
    content();
    flush();
    settleTextures();
    drawCalls_ = static_cast<int>(
        std::ranges::count_if(frame_->batches, [](const FrameBatch& batch) { return batch.count > 0; }));
}

} // namespace stage
