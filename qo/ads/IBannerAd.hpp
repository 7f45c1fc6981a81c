#pragma once

#include "qo/ads/IAd.hpp"

#include <utility>

namespace qo::ads {

/// An ad that stays on screen. A bridge's banner counts in pixels from the top left; `kivo::KivoBannerAd`
/// turns that into points from the bottom left.
class IBannerAd : public virtual IAd {
public:
    /// (x, y) or (width, height).
    using Pair = std::pair<float, float>;

    virtual bool isVisible() const = 0;
    virtual void setVisible(bool visible) = 0;

    /// The point of the banner, in fractions of its size, that its position refers to.
    virtual Pair getAnchor() const = 0;
    virtual void setAnchor(float x, float y) = 0;

    virtual Pair getPosition() const = 0;
    virtual void setPosition(float x, float y) = 0;

    virtual Pair getSize() const = 0;
    virtual void setSize(float width, float height) = 0;
};

} // namespace qo::ads
