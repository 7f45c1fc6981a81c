#pragma once

#include "qo/ads/AdWrapper.hpp"
#include "qo/core/ScopeGuard.hpp"

namespace qo::ads {

/// Remembers how its own loads went, so that the Java side need not be asked. `Wrapper` is an `AdWrapper`.
template <class Wrapper>
class GuardedAd : public Wrapper {
public:
    bool isLoaded() const override { return loaded_; }

protected:
    using Wrapper::Wrapper;

    core::Task<bool> loadAndRemember() {
        const auto alive = this->watch();
        const auto whileLoading = raise(loading_);
        const bool loaded = co_await this->ad_->load();
        if (alive) {
            loaded_ = loaded;
        }
        co_return loaded;
    }

    /// Sets a flag of this ad until the guard goes, however its scope is left.
    [[nodiscard]] core::ScopeGuard raise(bool& flag) {
        flag = true;
        return core::ScopeGuard([&flag, alive = this->watch()] {
            if (alive) {
                flag = false;
            }
        });
    }

    bool loading_ = false;
    bool loaded_ = false;
};

} // namespace qo::ads
