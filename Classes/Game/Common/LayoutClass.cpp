/*
 * Fills the members that a class has bound with the nodes of its layout file, and tells what is
 * absent. assignMember and dropMember fill and empty the slots by name; lackedPart and sparedPart
 * then name the first needed or optional part without a node, or return an empty text.
 */
#include "Classes/Game/Common/LayoutClass.hpp"

namespace dizazavaz {

bool LayoutBinding::assignMember(std::string_view name, stage::Node& member) {
    if (namesMembers_) {
        member.setName(std::string(name));
    }
    const auto slot = slots_.find(name);
    if (slot == slots_.end()) {
        return false;
    }
    // A node of the wrong class leaves the slot unfilled, yet the name still counts as known.
    slot->second.filled = slot->second.take(&member);
    return true;
}

void LayoutBinding::dropMember(std::string_view name, stage::Node& /*member*/) {
    if (const auto slot = slots_.find(name); slot != slots_.end()) {
        slot->second.take(nullptr);
        slot->second.filled = false;
    }
}

namespace {

/// The node at `path` below `root`, or null.
const stage::Node* find(const stage::Node& root, std::string_view path) {
    const stage::Node* node = &root;
    for (bool first = true; node != nullptr && !path.empty(); first = false) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no slash after it, so the length is capped.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step.starts_with('#')) {
            node = node->child(std::stoi(std::string(step.substr(1))));
        } else {
            // "menu/#3/icon" finds "menu" at any depth, then its child 3, then that one's own
            // child "icon".
            node = first ? node->descendant(step) : node->child(step);
        }
    }
    return node;
}

} // namespace

std::string LayoutBinding::lackedPart() const {
    for (const auto& [name, slot] : slots_) {
        if (slot.needed && !slot.filled) {
            return "the member " + name;
        }
    }
    const auto* self = dynamic_cast<const stage::Node*>(this);
    for (const Need& need : needs_) {
        const stage::Node* found = self != nullptr ? find(*self, need.path) : nullptr;
        if (found == nullptr || !need.isOfClass(*found)) {
            return "the part " + need.path;
        }
    }
    return {};
}

std::string LayoutBinding::sparedPart() const {
    for (const auto& [name, slot] : slots_) {
        if (!slot.needed && !slot.filled) {
            return "the member " + name;
        }
    }
    return {};
}

} // namespace dizazavaz
