#pragma once

#include "Classes/Game/Manager/PlayerManager.hpp"
#include "qo/ads/AdResult.hpp"
#include "tests/support/game/GameFixture.hpp"

namespace support {

/// The game at its home screen.
class HomeFixture : public GameFixture {
protected:
    /// Launches with these keys in the store, and waits for the menu.
    void begin(const Keys& keys = {});

    /// From now on every ad ends at once, in this way.
    static void endAdsWith(qo::ads::AdResult result);

    /// Taps, and waits for any slide or dialog that follows.
    void tapAndWait(std::string_view name);
    void backAndWait();

    /// Runs a frame that is drawn, as the window draws them, once the workers have had a frame's time: so
    /// that what waits for its pictures waits, until they are decoded however long that takes.
    void drawFrame();

    /// The analytics events since the last call that contain `text`.
    std::size_t takeEvents(std::string_view text);

    /// Whether the dictionary's text for this key is on the screen.
    static bool says(const std::string& key, const std::vector<std::string>& arguments = {});
    static bool asksToExit();

    static stage::Rect boxOf(const stage::Node& node);
    static dizazavaz::ChipType chips();
};

} // namespace support
