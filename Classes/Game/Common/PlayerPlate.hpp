#pragma once

#include <string_view>

namespace stage {
class Node;
class Sprite;
} // namespace stage

namespace dizazavaz {
struct PlayerData;
}

/// A plate is a node whose children with the tags 1, 2 and 3 are a player's avatar, name and chips.
namespace dizazavaz::common {

stage::Sprite* avatarOf(const stage::Node& plate);

/// `name` is the player's, cut to what fits this plate.
void showPlayer(const stage::Node& plate, const PlayerData& player, std::string_view name);

} // namespace dizazavaz::common
