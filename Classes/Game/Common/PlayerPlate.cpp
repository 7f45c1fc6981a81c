/*
 * Fills a player plate by looking up its children by tag. The same three tags name the parts that
 * a layout must contain and find them again at display time, so the two uses cannot drift apart.
 */
#include "Classes/Game/Common/PlayerPlate.hpp"

#include "Classes/Game/Common/ChipText.hpp"
#include "Classes/Game/Manager/PlayerData.hpp"
#include "platform/stage/base/Log.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/text/Textual.hpp"

namespace dizazavaz::common {
namespace {

constexpr int AvatarTag = 1;
constexpr int NameTag = 2;
constexpr int ChipsTag = 3;

} // namespace

std::vector<std::string> partsOfPlate(std::string_view path) {
    std::vector<std::string> parts;
    for (const int tag : {AvatarTag, NameTag, ChipsTag}) {
        // The precision is passed because a string view need not end in a null. A path "seat"
        // gives "seat/#1", "seat/#2" and "seat/#3".
        parts.push_back(stage::format("%.*s/#%d", static_cast<int>(path.size()), path.data(), tag));
    }
    return parts;
}

stage::Sprite* avatarOf(const stage::Node& plate) {
    return plate.child<stage::Sprite>(AvatarTag);
}

void showPlayer(const stage::Node& plate, const PlayerData& player, std::string_view name) {
    avatarOf(plate)->showFrame(stage::format("avatar_%d.png", player.avatar));
    plate.child<stage::Textual>(NameTag)->setText(name);
    plate.child<stage::Textual>(ChipsTag)->setText(titleChipsConfig(player.chip, /*withDecimals=*/true));
}

} // namespace dizazavaz::common
