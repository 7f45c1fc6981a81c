#include "qo/kivo/Captures.hpp"

#include "platform/stage/net/Http.hpp"
#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/render/TextureCache.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "qo/kivo/ImageFilters.hpp"

namespace qo {

using stage::Image;

namespace {

stage::Texture* cacheReply(const std::string& url, const stage::HttpReply& reply) {
    auto& cache = stage::TextureCache::current();
    // Another download of the same URL may have arrived first.
    if (stage::Texture* cached = cache.find(url)) {
        return cached;
    }
    auto picture = reply.status == stage::HttpReply::Ok ? Image::decode(reply.body) : std::nullopt;
    return picture ? cache.add(url, std::move(*picture)) : nullptr;
}

} // namespace

void captureScreenInPixels(std::function<void(const Image&)> callback) {
    // The request owns the mark, so one that is dropped with its engine blocks nothing.
    static std::weak_ptr<bool> pending;
    if (!pending.expired()) {
        return;
    }
    auto mark = std::make_shared<bool>();
    pending = mark;
    stage::Renderer::current().readNextFrame([mark, callback = std::move(callback)](Image frame) {
        stage::Scheduler::post([mark, callback, frame = std::move(frame)] {
            pending.reset();
            callback(frame);
        });
    });
}

Image captureScreenInPoints(float scale) {
    auto& renderer = stage::Renderer::current();
    const stage::Size size = stage::visibleSize();
    const stage::Extent extent{static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
    return renderer.drawToImage(extent, {{}, size}, [&] {
        if (stage::Scene* scene = stage::SceneManager::current().runningScene()) {
            scene->visit(renderer, {});
        }
    });
}

stage::Sprite* captureBlurredScreenInPoints(float scale, int radius, int passes) {
    const auto pixels =
        static_cast<int>(static_cast<float>(radius) * stage::Screen::current().contentScale());
    return createSpriteFromImage(captureScreenInPoints(scale),
                                 [=](Image& capture) { image::tentBlur1D(capture, pixels, passes); });
}

stage::Sprite* createSpriteFromImage(Image image, const std::function<void(Image&)>& process) {
    if (process) {
        process(image);
    }
    return stage::make<stage::Sprite>(
        stage::make<stage::SpriteFrame>(*stage::make<stage::Texture>(std::move(image))));
}

void downloadImage(const std::string& url, std::function<void(stage::Texture*)> callback) {
    if (stage::Texture* cached = stage::TextureCache::current().find(url)) {
        callback(cached);
        return;
    }
    stage::Http::current().get(url, [url, callback = std::move(callback)](const stage::HttpReply& reply) {
        callback(cacheReply(url, reply));
    });
}

} // namespace qo
