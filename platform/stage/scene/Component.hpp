#pragma once

#include "platform/stage/base/Object.hpp"

#include <string>

namespace stage {

class Node;

/// Behaviour attached to a node, which owns it and finds it by name.
class Component : public Object {
public:
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// Null while the component is not attached.
    Node* owner() const { return owner_; }

protected:
    virtual void onAdd() {}

    /// Also called as the owner is destroyed, when only its `Node` part is left and no `Ref` may be taken to
    /// it.
    virtual void onRemove() {}

private:
    friend class Node;

    std::string name_;
    Node* owner_ = nullptr;
};

} // namespace stage
