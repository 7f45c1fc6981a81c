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
    slot->second(member);
    return true;
}

} // namespace dizazavaz
