/*
 * Calls go straight to the wrapped ad, while its events reach this ad's observers through a
 * forwarder that the constructor binds. Destroying the wrapper cuts that link before it destroys
 * the wrapped ad.
 */
#pragma once

#include "qo/ads/IBannerAd.hpp"
#include "qo/ads/ObservableAd.hpp"
#include "qo/core/ObserverHandle.hpp"

#include <memory>

namespace qo::ads {

/// An ad around another, which passes calls in and events out. A subclass states where it differs.
template <class Interface>
class AdWrapper : public Interface, public ObservableAd {
public:
    bool isLoaded() const override { return ad_->isLoaded(); }
    core::Task<bool> load() override { return ad_->load(); }

protected:
    /// `ad` must not be empty.
    explicit AdWrapper(std::shared_ptr<Interface> ad) : ad_(std::move(ad)) {
        handle_.bind(*ad_).addObserver(forwarder());
    }

    void onDestroy() override {
        // Unbound first, so that what the wrapped ad reports while it is destroyed goes no
        // further.
        handle_.clear();
        // The temporary pointer keeps the wrapped ad alive until its `destroy` returns, even if
        // that call releases the last owner of this wrapper and `ad_` goes with it.
        std::shared_ptr(ad_)->destroy();
    }

    const std::shared_ptr<Interface> ad_;

private:
    core::ObserverHandle handle_;
};

class BannerAdWrapper : public AdWrapper<IBannerAd> {
public:
    bool isVisible() const override { return ad_->isVisible(); }
    void setVisible(bool visible) override { ad_->setVisible(visible); }
    Pair getAnchor() const override { return ad_->getAnchor(); }
    void setAnchor(float x, float y) override { ad_->setAnchor(x, y); }
    Pair getPosition() const override { return ad_->getPosition(); }
    void setPosition(float x, float y) override { ad_->setPosition(x, y); }
    Pair getSize() const override { return ad_->getSize(); }
    void setSize(float width, float height) override { ad_->setSize(width, height); }

protected:
    using AdWrapper::AdWrapper;
};

} // namespace qo::ads
