#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stage {
class Node;
class Sprite;
} // namespace stage

namespace dizazavaz {
struct PlayerData;
}

/// A plate is a node whose children with the tags 1, 2 and 3 are a player's avatar, name and chips.
namespace dizazavaz::common {

/// The paths of the plate's parts, for a layout class that shows a player on the plate at `path` to `need`.
std::vector<std::string> partsOfPlate(std::string_view path);

stage::Sprite* avatarOf(const stage::Node& plate);

/// `name` is the player's, cut to what fits this plate.
void showPlayer(const stage::Node& plate, const PlayerData& player, std::string_view name);

} // namespace dizazavaz::common
