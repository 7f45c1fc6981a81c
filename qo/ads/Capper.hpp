#pragma once

#include "qo/ads/ICapper.hpp"
#include "qo/core/Lifetime.hpp"
#include "qo/core/Task.hpp"

#include <algorithm>

namespace qo::ads {

class Capper final : public ICapper {
public:
    /// A cap of no time, or of a negative one that a document may give, is over before `cap` returns.
    explicit Capper(float seconds) : seconds_(std::max(seconds, 0.0f)) {}

    bool isCapped() const override { return capped_ || locked_; }

    /// Every call starts a timer, and any timer ends the cap: capping again does not lengthen it.
    void cap() override;

    void lock() override { locked_ = true; }
    void unlock() override { locked_ = false; }

private:
    core::Task<> uncapLater();

    float seconds_;
    bool capped_ = false;
    bool locked_ = false;
    core::Lifetime lifetime_;
};

} // namespace qo::ads
