#pragma once

#include "platform/stage/base/Value.hpp"

#include <functional>
#include <string>
#include <string_view>

/// The interfaces through which a node that is read from a layout file takes part in the reading.
namespace stage {

class Node;
class Object;

class LoadListener {
public:
    virtual ~LoadListener() = default;

    /// The node has its properties, its members and its children, and they have had this call.
    virtual void onNodeLoaded() = 0;
};

class MemberAssigner {
public:
    virtual ~MemberAssigner() = default;

    /// Offered to the root of a file for each node that the file names as a member. Whether it was taken.
    virtual bool assignMember(std::string_view name, Node& member) = 0;

    /// Offered to `target` itself for each of its custom properties. Whether it was taken.
    virtual bool assignCustomProperty(Node& /*target*/, std::string_view /*name*/, const Value& /*value*/) {
        return false;
    }

    /// Asked once the node has all its members and children, before `onNodeLoaded`: the name of a part that
    /// it cannot do without and did not get, or nothing. A node that lacks a part is left out, and with it
    /// the node that needed it as a member, up to the root of the file.
    virtual std::string lackedPart() const { return {}; }

    /// Asked of a node that lacks no such part: the name of a part that it can do without and did not get, or
    /// nothing. The node is kept, and its file is reported as damaged.
    virtual std::string sparedPart() const { return {}; }

    /// A member that it took has been left out after all, for lack of a part of its own.
    virtual void dropMember(std::string_view /*name*/, Node& /*member*/) {}
};

using Selector = std::function<void(Object* sender)>;

class SelectorResolver {
public:
    virtual ~SelectorResolver() = default;

    /// Asked of the root of a file for each callback that the file names. Empty for an unknown name.
    virtual Selector resolveSelector(std::string_view name) = 0;
};

} // namespace stage
