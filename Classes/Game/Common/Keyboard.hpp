#pragma once

#include "platform/stage/scene/Layer.hpp"

namespace dizazavaz::common {

/// Takes the keys from the layer that holds `node`, or gives them back. Any other parent has none.
inline void setParentKeyboardEnabled(const stage::Node& node, bool enabled) {
    if (auto* layer = dynamic_cast<stage::Layer*>(node.parent())) {
        layer->setKeyboardEnabled(enabled);
    }
}

} // namespace dizazavaz::common
