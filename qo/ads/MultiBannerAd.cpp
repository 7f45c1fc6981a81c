/*
 * Chooses which banner of the waterfall is on screen. Each item's load event adds it to
 * `loadedItems_`, and `invalidate` then makes the first item in that set the active one. Anchor,
 * position and size go to all items, so a newly chosen one has received the same calls if it was
 * there when they were made.
 */
#include "qo/ads/MultiBannerAd.hpp"

#include "qo/core/NoAwait.hpp"

namespace qo::ads {

void MultiBannerAd::addItem(Item item) {
    if (!item) {
        return;
    }
    item->setVisible(visible_);
    AdObserver observer = forwarder();
    // Replaces the plain forwarding of this event. The observers are told last, when the choice is
    // already made, because they may release this ad.
    observer.onLoaded = [this, loaded = item.get()] {
        loadedItems_.insert(loaded);
        invalidate();
        notifyLoaded();
    };
    append(std::move(item), observer);
}

void MultiBannerAd::invalidate() {
    // If the second and third of three items have loaded, the second is chosen. Once the first
    // reports a load, it takes over and the second is hidden.
    const auto best = std::ranges::find_if(items(), [this](const Item& item) { return !needsLoad(*item); });
    IBannerAd* const previous = std::exchange(activeItem_, best == items().end() ? nullptr : best->get());
    if (activeItem_ != nullptr) {
        activeItem_->setVisible(visible_);
    }
    if (previous != nullptr && previous != activeItem_) {
        previous->setVisible(false);
    }
}

void MultiBannerAd::setVisible(bool visible) {
    visible_ = visible;
    invalidate();
    const auto alive = watch();
    // Starting a load may run code that changes the items or releases this ad. The loop therefore
    // walks a copy, and checks `alive` before `needsLoad` reads a member.
    for (const Item& item : std::vector(items())) {
        if (alive && needsLoad(*item)) {
            core::noAwait(item->load());
        }
    }
}

void MultiBannerAd::setAnchor(float x, float y) {
    anchor_ = {x, y};
    for (const Item& item : items()) {
        item->setAnchor(x, y);
    }
}

void MultiBannerAd::setPosition(float x, float y) {
    position_ = {x, y};
    for (const Item& item : items()) {
        item->setPosition(x, y);
    }
}

IBannerAd::Pair MultiBannerAd::getSize() const {
    // Each side is taken separately: 320 x 50 and 300 x 250 give 320 x 250. Without items it is 0
    // x 0.
    Pair largest;
    for (const Item& item : items()) {
        const auto [width, height] = item->getSize();
        largest = {std::max(largest.first, width), std::max(largest.second, height)};
    }
    return largest;
}

void MultiBannerAd::setSize(float width, float height) {
    for (const Item& item : items()) {
        item->setSize(width, height);
    }
}

void MultiBannerAd::onDestroy() {
    // These are bare pointers to the items, so they are dropped before the base class releases the
    // items.
    activeItem_ = nullptr;
    loadedItems_.clear();
    MultiAd::onDestroy();
}

} // namespace qo::ads
