/*
 * A full-screen ad whose show fails at once, so callers need no null check.
 */
#pragma once

#include "qo/ads/IFullScreenAd.hpp"
#include "qo/ads/NullAd.hpp"

namespace qo::ads {

class NullFullScreenAd final : public IFullScreenAd, public NullAd {
public:
    core::Task<AdResult> show() override { co_return AdResult::Failed; }
};

} // namespace qo::ads
