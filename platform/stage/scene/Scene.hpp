#pragma once

#include "platform/stage/scene/Node.hpp"
#include "platform/stage/scene/Screen.hpp"

namespace stage {

/// The root of everything that is on the screen at one time.
class Scene : public Node {
public:
    /// `content`, if there is any, becomes the scene's first child.
    explicit Scene(Node* content = nullptr) {
        Node::setContentSize(visibleSize());
        if (content != nullptr) {
            addChild(content);
        }
    }
};

} // namespace stage
