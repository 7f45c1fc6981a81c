#pragma once

#include "qo/kivo/NodeUtils.hpp"

namespace qo {

/// Lets its node answer the back key, and keeps that key from the nodes beneath.
class BackButtonComponent : public stage::Component {
public:
    using Callback = std::function<void()>;

    explicit BackButtonComponent(Callback callback) : callback_(std::move(callback)) {}
    static BackButtonComponent* create(Callback callback) {
        return stage::make<BackButtonComponent>(std::move(callback));
    }

private:
    void onAdd() override;
    void onRemove() override { listener_ = nullptr; }

    Callback callback_;
    UniqueListener listener_;
};

} // namespace qo
