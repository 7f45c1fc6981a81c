#pragma once

#include "qo/ads/IBannerAd.hpp"
#include "qo/ads/MessageHelper.hpp"
#include "qo/core/IMessageBridge.hpp"

namespace qo::ads {

/// Keeps a banner's geometry, in pixels from the top left, and pushes it to the Java side, which knows of no
/// anchor. The anchored point stays where it is when the anchor or the size changes. What it sends is in
/// whole pixels, held within 32 bits; a value that is not a number is reported and changes nothing.
class BannerAdHelper {
public:
    using Pair = IBannerAd::Pair;

    BannerAdHelper(core::IMessageBridge& bridge, MessageHelper tags, Pair size)
        : bridge_(bridge), tags_(std::move(tags)), size_(size) {}

    bool isLoaded() const;
    void load();

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

    Pair getAnchor() const { return anchor_; }
    void setAnchor(float x, float y);

    Pair getPosition() const;
    void setPosition(float x, float y);

    Pair getSize() const { return size_; }
    void setSize(float width, float height);

    Pair getPositionTopLeft() const { return topLeft_; }
    void setPositionTopLeft(float x, float y);

    // The fields as they are, with no message sent. The position is that of the top left corner.
    Pair getAnchorInternal() const { return anchor_; }
    void setAnchorInternal(float x, float y) { anchor_ = {x, y}; }
    Pair getPositionInternal() const { return topLeft_; }
    void setPositionInternal(float x, float y) { topLeft_ = {x, y}; }
    Pair getSizeInternal() const { return size_; }
    void setSizeInternal(float width, float height) { size_ = {width, height}; }
    bool isVisibleInternal() const { return visible_; }
    void setVisibleInternal(bool visible) { visible_ = visible; }

private:
    core::IMessageBridge& bridge_;
    MessageHelper tags_;
    Pair anchor_;
    Pair topLeft_;
    Pair size_;
    bool visible_ = false;
};

} // namespace qo::ads
