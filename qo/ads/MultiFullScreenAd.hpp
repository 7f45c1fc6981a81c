#pragma once

#include "qo/ads/IFullScreenAd.hpp"
#include "qo/ads/MultiAd.hpp"

namespace qo::ads {

class MultiFullScreenAd final : public MultiAd<IFullScreenAd> {
public:
    /// Skips an empty pointer.
    void addItem(Item item);

    /// Tries the items in order until one does not fail, and starts loading each that is left unloaded.
    core::Task<AdResult> show() override;

private:
    bool needsLoad(const IFullScreenAd& item) const override { return !item.isLoaded(); }
};

} // namespace qo::ads
