/*
 * Keeps a banner slot's visibility and geometry, whether or not it has an ad, and passes changes
 * on once it has one. setAd() replays the stored state onto the new ad before loading it. The
 * slot's observers hear of a load only after onLoaded() has made a visible banner draw again.
 */
#include "qo/services/LazyBannerAd.hpp"

#include "qo/core/NoAwait.hpp"

namespace qo::services {

void LazyBannerAd::setAd(std::shared_ptr<ads::IBannerAd> ad) {
    ads::AdObserver observer = forwarder();
    observer.onLoaded = [this] { onLoaded(); };
    // With an empty ad, ad_ stays as it was and may be null, so nothing below may run.
    if (!take(std::move(ad), observer)) {
        return;
    }
    ad_->setVisible(visible_);
    ad_->setAnchor(anchor_.first, anchor_.second);
    ad_->setPosition(position_.first, position_.second);
    // Without a size set on the slot, the ad keeps its own.
    if (size_) {
        ad_->setSize(size_->first, size_->second);
    }
    core::noAwait(load());
}

void LazyBannerAd::onLoaded() {
    // A view that became visible while it was empty has to be shown anew to draw what it has loaded.
    if (visible_) {
        // These calls go to the ad and not to the slot's setVisible(), so visible_ stays true
        // throughout.
        ad_->setVisible(false);
        ad_->setVisible(true);
    }
    notifyLoaded();
}

void LazyBannerAd::setVisible(bool visible) {
    visible_ = visible;
    if (ad_) {
        ad_->setVisible(visible);
    }
}

void LazyBannerAd::setAnchor(float x, float y) {
    anchor_ = {x, y};
    if (ad_) {
        ad_->setAnchor(x, y);
    }
}

void LazyBannerAd::setPosition(float x, float y) {
    position_ = {x, y};
    if (ad_) {
        ad_->setPosition(x, y);
    }
}

LazyBannerAd::Pair LazyBannerAd::getSize() const {
    // A size set on the slot wins over the ad's; with neither, the result is a default Pair.
    return size_.value_or(ad_ ? ad_->getSize() : Pair());
}

void LazyBannerAd::setSize(float width, float height) {
    size_ = {width, height};
    if (ad_) {
        ad_->setSize(width, height);
    }
}

} // namespace qo::services
