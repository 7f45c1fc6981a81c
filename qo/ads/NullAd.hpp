#pragma once

#include "qo/ads/ObservableAd.hpp"

namespace qo::ads {

/// Stands in where there is no ad to be had. It never loads and sends no events.
class NullAd : public ObservableAd {
public:
    bool isLoaded() const override { return false; }
    core::Task<bool> load() override { co_return false; }
};

} // namespace qo::ads
