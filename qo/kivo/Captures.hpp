#pragma once

#include "platform/stage/render/Sprite.hpp"

namespace qo {

/// Hands over the next drawn frame, at the start of the frame after it. While one capture is pending, further
/// requests are ignored.
void captureScreenInPixels(std::function<void(const stage::Image&)> callback);

/// Draws the running scene off screen, with `scale` pixels to the point.
stage::Image captureScreenInPoints(float scale);

stage::Sprite* captureBlurredScreenInPoints(float scale, int radius, int passes);

stage::Sprite* createSpriteFromImage(stage::Image image,
                                     const std::function<void(stage::Image&)>& process = {});

/// The texture is cached under the URL, and a cached one comes at once. Anything but a PNG or JPEG picture
/// gives null.
void downloadImage(const std::string& url, std::function<void(stage::Texture*)> callback);

} // namespace qo
