#pragma once

#include "qo/ads/ObservableAd.hpp"
#include "qo/core/ObserverHandle.hpp"

#include <algorithm>
#include <memory>
#include <vector>

namespace qo::ads {

/// A waterfall: ads of one format in order of preference.
template <class Interface>
class MultiAd : public Interface, public ObservableAd {
public:
    using Item = std::shared_ptr<Interface>;

    bool isLoaded() const override {
        return std::ranges::any_of(items_, [](const Item& item) { return item->isLoaded(); });
    }

    /// Loads, one after another, the items that need it. True if one of those loads succeeded.
    core::Task<bool> load() override {
        const auto alive = watch();
        bool anyLoaded = false;
        for (std::size_t i = 0; alive && i < items_.size(); ++i) {
            if (needsLoad(*items_[i]) && co_await items_[i]->load()) {
                anyLoaded = true;
            }
        }
        co_return anyLoaded;
    }

protected:
    virtual bool needsLoad(const Interface& item) const = 0;

    void append(Item item, const AdObserver& observer) {
        handle_.bind(*item).addObserver(observer);
        items_.push_back(std::move(item));
    }

    const std::vector<Item>& items() const { return items_; }

    void onDestroy() override {
        // The handle refers to the items, so it lets go while they are still there.
        handle_.clear();
        for (const Item& item : std::exchange(items_, {})) {
            item->destroy();
        }
    }

private:
    std::vector<Item> items_;
    core::ObserverHandle handle_;
};

} // namespace qo::ads
