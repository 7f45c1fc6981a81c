#pragma once

#include "platform/stage/layout/NodeLoader.hpp"

namespace qo {

/// Gives the properties of `Base` to nodes of the class `T`.
template <class T, std::derived_from<stage::NodeLoader> Base>
class GenericLoader : public Base {
public:
    using Creator = std::function<T*()>;

    explicit GenericLoader(Creator creator) : creator_(std::move(creator)) {}

    static GenericLoader* create(Creator creator) { return stage::make<GenericLoader>(std::move(creator)); }

    static GenericLoader* loader() {
        return create([] { return T::create(); });
    }

    stage::Node* createNode() override { return creator_(); }

private:
    Creator creator_;
};

} // namespace qo
