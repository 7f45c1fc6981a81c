#pragma once

#include "qo/ads/IBannerAd.hpp"
#include "qo/ads/MultiAd.hpp"

#include <set>

namespace qo::ads {

/// Shows the first of its banners that has ever reported a load, so a better one takes over when it arrives.
class MultiBannerAd final : public MultiAd<IBannerAd> {
public:
    /// Skips an empty pointer. The item gets the waterfall's visibility, but not its anchor or position.
    void addItem(Item item);

    bool isVisible() const override { return visible_; }

    /// Also starts loading the items that have never loaded.
    void setVisible(bool visible) override;

    Pair getAnchor() const override { return anchor_; }
    void setAnchor(float x, float y) override;
    Pair getPosition() const override { return position_; }
    void setPosition(float x, float y) override;

    /// Room for any of the items.
    Pair getSize() const override;
    void setSize(float width, float height) override;

private:
    bool needsLoad(const IBannerAd& item) const override { return !loadedItems_.contains(&item); }
    void onDestroy() override;
    void invalidate();

    bool visible_ = false;
    Pair anchor_;
    Pair position_;
    IBannerAd* activeItem_ = nullptr;
    std::set<const IBannerAd*> loadedItems_;
};

} // namespace qo::ads
