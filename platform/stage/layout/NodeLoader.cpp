/*
 * Registers the properties shared by all nodes and dispatches a named value to its handler. This
 * constructor runs before those of subclasses, so a handler they register under the same name
 * wins.
 */
#include "platform/stage/layout/NodeLoader.hpp"

namespace stage {

NodeLoader::NodeLoader() {
    on("name", &Node::setName, &Property::text);
    on("tag", &Node::setTag, &Property::integer);
    on("position", &Node::setPosition, &Property::point);
    on("anchorPoint", &Node::setAnchor, &Property::point);
    on("contentSize", &Node::setContentSize, &Property::size);
    on("rotation", &Node::setRotation, &Property::number);
    on("visible", &Node::setVisible, &Property::flag);
    on("zOrder", &Node::setZOrder, &Property::integer);
    on("color", &Node::setColor, &Property::color);
    on("opacity", &Node::setOpacity, &Property::byte);
    on("scale", [](Node& node, const Property& property) { node.setScale(property.number()); });
}

// False concerns the name alone: a value of the wrong type makes the handler throw, and that
// passes through to the reader.
bool NodeLoader::setProperty(Node& node, std::string_view name, const Property& property) {
    const auto found = handlers_.find(name);
    if (found == handlers_.end()) {
        return false;
    }
    found->second(node, property);
    return true;
}

} // namespace stage
