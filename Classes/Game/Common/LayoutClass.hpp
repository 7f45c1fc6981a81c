#pragma once

#include "platform/stage/base/Log.hpp"
#include "platform/stage/layout/Binding.hpp"
#include "platform/stage/scene/Node.hpp"

#include <map>

namespace dizazavaz {

/// How every screen, popup and row meets its layout file: its constructor says which members it wants, and
/// `onNodeLoaded` sets it up once they are there.
class LayoutBinding : public stage::LoadListener,
                      public stage::MemberAssigner,
                      public stage::SelectorResolver {
public:
    void onNodeLoaded() override {}

    /// Also gives the node its member name, so that it can be found by it.
    bool assignMember(std::string_view name, stage::Node& member) override;

    /// Buttons are wired in code.
    stage::Selector resolveSelector(std::string_view) override { return {}; }

protected:
    /// `slot` is a pointer or a `Ref`. A node of another class is reported at the caller's line, and leaves
    /// the slot empty.
    template <class Slot>
    void bind(std::string name, Slot& slot, std::source_location where = std::source_location::current()) {
        slots_[std::move(name)] = [&slot, where](stage::Node& node) {
            slot = dynamic_cast<std::remove_reference_t<decltype(*slot)>*>(&node);
            stage::check(slot != nullptr, where);
        };
    }

    /// For the classes whose members keep the names that the file gives them.
    void keepMemberNames() { namesMembers_ = false; }

private:
    std::map<std::string, std::function<void(stage::Node&)>, std::less<>> slots_;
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
