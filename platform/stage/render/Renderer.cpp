#include "platform/stage/render/Renderer.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/render/Attribute.hpp"
#include "platform/stage/render/ProgramCache.hpp"
#include "platform/stage/render/RenderTarget.hpp"
#include "platform/stage/render/Texture.hpp"
#include "platform/stage/scene/Node.hpp"

#include <GLES2/gl2.h>

#include <cstddef>

namespace stage {

struct Renderer::Vertex {
    Vec2 position;
    Vec2 point;
    Color tint;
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

} // namespace

Renderer::Renderer(std::function<void()> openContext)
    : openContext_(std::move(openContext)),
      white_(make<Texture>(Image({1, 1}, color::White), Texture::Filter::Linear)) {}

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
    }
}

void Renderer::forgetContext() {
    hasContext_ = false;
    GpuHandle::abandonAll();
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
    if ((state.tint.a == 0 && !stamping_) || !(texture.isLoaded() || texture.load())) {
        return;
    }
    Material& material = paint.material != nullptr ? *paint.material : ProgramCache::current().plain();
    if (&texture != texture_ || &material != material_ || vertices_.size() == BatchVertices) {
        startBatch(texture, material);
    }

    const Color tint = premultiplied(state.tint, paint.blend);
    translucent_ |= tint.a != Opaque || !texture.opaque_ || paint.material != nullptr;
    for (const Vec2 corner : corners) {
        vertices_.push_back(
            {state.transform.apply(area.origin + area.size.at(corner)), paint.mapping.apply(corner), tint});
    }
}

void Renderer::startBatch(Texture& texture, Material& material) {
    flush();
    texture_ = &texture;
    material_ = &material;
}

void Renderer::flush() {
    if (!vertices_.empty() && material_->program().use()) {
        send();
    }
    vertices_.clear();
    texture_ = nullptr;
    material_ = nullptr;
    translucent_ = false;
}

void Renderer::send() {
    const GLuint program = material_->program().handle_.name();
    glUniformMatrix4fv(glGetUniformLocation(program, "u_projection"), 1, GL_FALSE,
                       projectionOf(view_).data());
    material_->applyUniforms(program);
    glBindTexture(GL_TEXTURE_2D, texture_->handle_.name());

    // Backgrounds are opaque and large, and a software rasteriser pays for every blended pixel.
    setEnabled(GL_BLEND, translucent_);

    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(vertices_))), vertices_.data(),
                 GL_STREAM_DRAW);
    const auto indices = static_cast<GLsizei>(vertices_.size() / WholeArea.size() * QuadIndices.size());
    glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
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
    setEnabled(GL_SCISSOR_TEST, world.has_value());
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
        glScissor(viewport_.x + left, viewport_.y + bottom, column(world->right()) - left,
                  row(world->top()) - bottom);
    }
}

// A pixel's stencil value is the number of nested shapes that it lies in.
void Renderer::clipToShape(const Drawing& shape, const Drawing& content) {
    flush();
    if (shapeDepth_ == 0) {
        glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    stampShape(shape, +1);
    content();
    stampShape(shape, -1);
}

void Renderer::stampShape(const Drawing& shape, int step) {
    flush();
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, shapeDepth_, ~0U);
    glStencilOp(GL_KEEP, GL_KEEP, step > 0 ? GL_INCR : GL_DECR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    stamping_ = true;
    shape();
    flush();
    stamping_ = false;

    shapeDepth_ += step;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilFunc(GL_EQUAL, shapeDepth_, ~0U);
    setEnabled(GL_STENCIL_TEST, shapeDepth_ > 0);
}

float Renderer::pixelsPerPoint() const {
    return static_cast<float>(viewport_.extent.height) / view_.size.height;
}

void Renderer::drawPass(const Viewport& viewport, const Rect& view, Color background,
                        const Drawing& content) {
    viewport_ = viewport;
    view_ = view;
    drawCalls_ = 0;
    glViewport(viewport.x, viewport.y, viewport.extent.width, viewport.extent.height);
    glClearColor(background.r / 255.0f, background.g / 255.0f, background.b / 255.0f, background.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    content();
    flush();
}

void Renderer::drawFrame(const Viewport& viewport, const Rect& view, const Drawing& content) {
    requireContext();
    drawPass(viewport, view, color::Black, content);
    if (!frameReceivers_.empty()) {
        const Image image = readViewport();
        for (const auto& receiver : std::exchange(frameReceivers_, {})) {
            receiver(image);
        }
    }
}

Image Renderer::drawToImage(Extent extent, const Rect& view, const Drawing& content) {
    requireContext();
    const RenderTarget target(extent);
    if (!target.isUsable()) {
        log(LogLevel::Error, StageTag, format("Cannot draw into %dx%d pixels", extent.width, extent.height));
        return {};
    }
    drawPass({.extent = extent}, view, color::Black.withAlpha(0), content);
    return readViewport();
}

void Renderer::readNextFrame(std::function<void(Image)> receiver) {
    frameReceivers_.push_back(std::move(receiver));
}

Image Renderer::readViewport() const {
    const auto [width, height] = viewport_.extent;
    Image image(viewport_.extent);
    glReadPixels(viewport_.x, viewport_.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + width, &image.at(0, height - 1 - y));
    }
    std::ranges::transform(image.pixels(), image.pixels().begin(), straight);
    return image;
}

} // namespace stage
