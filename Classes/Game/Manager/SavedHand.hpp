#pragma once

#include "Classes/Game/Manager/HandState.hpp"
#include "Classes/Game/Manager/PlayerData.hpp"

#include <optional>
#include <string_view>

namespace dizazavaz {

/// The hand in the store, looked at before anything is restored from it. It always has five seats.
struct SavedHand {
    HandState state;
    engine::poker::PokerMetaData cards;
    PlayerMetaData table;

    static SavedHand read();

    /// Why no game can have come to this, or nothing if one can. A save may fall into any frame: before or
    /// between the hole cards, between the start of a turn and its deal, or after the last operation.
    std::optional<std::string_view> findFlaw() const;
};

} // namespace dizazavaz
