#pragma once

#include "platform/stage/base/Geometry.hpp"

namespace dizazavaz::common {

/// The room that a banner takes at that place. This game shows none, so it is always zero.
inline stage::Size tryShowBanner(stage::Vec2 /*position*/, stage::Vec2 /*anchor*/) {
    return {};
}

} // namespace dizazavaz::common
