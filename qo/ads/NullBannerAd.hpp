/*
 * A banner with nothing to show that still answers geometry calls consistently. Each `Axis` stores
 * the edge of the banner instead of its anchored point, so the position is worked out whenever it
 * is read. Visibility is just a remembered flag.
 */
#pragma once

#include "qo/ads/IBannerAd.hpp"
#include "qo/ads/NullAd.hpp"

namespace qo::ads {

/// Keeps the geometry that it is given, in whole pixels.
class NullBannerAd final : public IBannerAd, public NullAd {
public:
    bool isVisible() const override { return visible_; }
    void setVisible(bool visible) override { visible_ = visible; }
    Pair getAnchor() const override { return {x_.anchor, y_.anchor}; }
    void setAnchor(float x, float y) override;
    Pair getPosition() const override { return {x_.position(), y_.position()}; }
    void setPosition(float x, float y) override;
    Pair getSize() const override { return {x_.length, y_.length}; }
    void setSize(float width, float height) override;

private:
    /// `start` and `length` are whole numbers.
    struct Axis {
        // The edge nearest the origin. It goes below 0 when the anchored point is closer to the
        // origin than the anchor's share of the length.
        float start = 0;
        float anchor = 0;
        float length = 0;

        // Need not be whole: start 10, anchor 0.5 and length 5 give 12.5.
        float position() const { return start + anchor * length; }
        void setAnchor(float value);
        void setPosition(float value);
        void setLength(float value);
    };

    bool visible_ = false;
    Axis x_;
    Axis y_;
};

} // namespace qo::ads
