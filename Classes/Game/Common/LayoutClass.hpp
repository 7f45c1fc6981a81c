#pragma once

#include "platform/stage/base/Log.hpp"
#include "platform/stage/layout/Binding.hpp"
#include "platform/stage/scene/Node.hpp"

#include <map>
#include <string>
#include <vector>

namespace dizazavaz {

/// How every screen, popup and row meets its layout file: its constructor says which members and children it
/// needs, and `onNodeLoaded` sets it up once they are there. A node that lacks one is reported and left out,
/// and so is whatever needed it: its set-up never meets a part that is not there.
class LayoutBinding : public stage::LoadListener,
                      public stage::MemberAssigner,
                      public stage::SelectorResolver {
public:
    void onNodeLoaded() override {}

    /// Also gives the node its member name, so that it can be found by it.
    bool assignMember(std::string_view name, stage::Node& member) override;

    std::string lackedPart() const override;
    std::string sparedPart() const override;
    void dropMember(std::string_view name, stage::Node& member) override;

    /// Buttons are wired in code.
    stage::Selector resolveSelector(std::string_view) override { return {}; }

protected:
    /// `slot` is a pointer or a `Ref`. A node of another class is reported at the caller's line, and leaves
    /// the slot empty, which counts as missing.
    template <class Slot>
    void bind(std::string name, Slot& slot, std::source_location where = std::source_location::current()) {
        bindAs(std::move(name), slot, /*needed=*/true, where);
    }

    /// For a member that the set-up can do without. Its absence is reported, and the slot stays empty.
    template <class Slot>
    void bindOptional(std::string name, Slot& slot,
                      std::source_location where = std::source_location::current()) {
        bindAs(std::move(name), slot, /*needed=*/false, where);
    }

    /// A `T` that the set-up looks up by `path`: names and "#tag"s separated by "/", from a node of the
    /// first name anywhere in the file, then from child to child.
    template <class T = stage::Node>
    void need(std::string path) {
        needs_.push_back(
            {std::move(path), [](const stage::Node& node) { return dynamic_cast<const T*>(&node); }});
    }

    /// For the classes whose members keep the names that the file gives them.
    void keepMemberNames() { namesMembers_ = false; }

private:
    struct Slot {
        /// Given null, empties the slot.
        std::function<bool(stage::Node*)> take;
        bool needed = true;
        bool filled = false;
    };
    struct Need {
        std::string path;
        std::function<bool(const stage::Node&)> isOfClass;
    };

    template <class Slot>
    void bindAs(std::string name, Slot& slot, bool needed, std::source_location where) {
        const auto take = [&slot, where](stage::Node* node) {
            slot = dynamic_cast<std::remove_reference_t<decltype(*slot)>*>(node);
            return node == nullptr || stage::check(slot != nullptr, where);
        };
        slots_[std::move(name)] = {take, needed};
    }

    std::map<std::string, Slot, std::less<>> slots_;
    std::vector<Need> needs_;
    bool namesMembers_ = true;
};

/// Gives `Self`, which derives from `Base`, the `create` that its loader calls.
template <class Self, class Base>
class Creatable : public Base {
public:
    static Self* create() { return stage::make<Self>(); }

private:
    friend Self;

    Creatable() = default;
};

template <class Node>
class Bound : public Node, public LayoutBinding {};

/// The base of a class that layout files name: `class Spin : public LayoutClass<Spin, stage::Layer>`.
template <class Self, class Node>
using LayoutClass = Creatable<Self, Bound<Node>>;

} // namespace dizazavaz
