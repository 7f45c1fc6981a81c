#pragma once

#include "platform/stage/layout/Property.hpp"
#include "platform/stage/scene/Node.hpp"

#include <map>

namespace stage {

/// Creates the nodes of one class for the layout reader, and gives them their properties. One loader serves
/// every node of its class. A subclass adds properties to its base's in its constructor.
class NodeLoader : public Object {
public:
    NodeLoader();

    virtual Node* createNode() { return make<Node>(); }

    /// False when the loader knows no property of that name.
    bool setProperty(Node& node, std::string_view name, const Property& property);

protected:
    /// Handles a property of a `T`, in place of any base loader.
    template <class T = Node>
    void on(std::string name, std::type_identity_t<std::function<void(T&, const Property&)>> handler) {
        handlers_[std::move(name)] = [handler = std::move(handler)](Node& node, const Property& property) {
            handler(dynamic_cast<T&>(node), property);
        };
    }

    /// The common case, a setter fed by one reading: `on("visible", &Node::setVisible, &Property::flag)`.
    template <class T, class Argument, class Reading>
    void on(std::string name, void (T::*setter)(Argument), Reading (Property::*read)() const) {
        on<T>(std::move(name),
              [=](T& node, const Property& property) { (node.*setter)((property.*read)()); });
    }

    /// For a property that only takes effect with a later one. The value stays until the next node gives
    /// another.
    template <class Reading>
    void keep(std::string name, Reading& field, Reading (Property::*read)() const) {
        on(std::move(name), [&field, read](Node&, const Property& property) { field = (property.*read)(); });
    }

private:
    std::map<std::string, std::function<void(Node&, const Property&)>, std::less<>> handlers_;
};

} // namespace stage
