#pragma once

#include "rules/poker/PokerCardsManager.hpp"
#include "tests/support/game/GameFixture.hpp"
#include "tests/support/game/TablePlayer.hpp"

#include <numeric>

namespace dizazavaz {

/// The running game of a user with chips for many hands.
class TableFixture : public support::GameFixture {
protected:
    static constexpr ChipType StartingChips = 5'000'000;

    void SetUp() override {
        store({{"KEY_USER_CHIPS", std::to_string(StartingChips)}});
        launch();
    }

    static GameManager& game() { return *GameManager::getInstance(); }
    static PlayerManager& players() { return *PlayerManager::getInstance(); }
    static const PlayerMetaData& records() { return *players().getMetaDataForRead(); }
    static engine::poker::PokerMetaData dealer() {
        return engine::poker::PokerCardsManager::getInstance()->getMetaDataClone();
    }

    static bool isOver() { return game().getGameStatus() == PokerGameStatus::Over; }
    static bool isChoosing() { return support::TablePlayer::table()->isChoosingHoleCard(); }

    /// What the seats hold, with the pot until it has been paid.
    static ChipType chipsAtTable() {
        return std::transform_reduce(records().seats.begin(), records().seats.end(),
                                     isOver() ? 0 : records().chipTotal, std::plus(),
                                     std::mem_fn(&PlayerData::chip));
    }

    static bool showsFrame(const stage::Sprite& sprite, const std::string& name);

    /// In the order of the operations' codes.
    static constexpr std::array OperationButtons{"btnnotpush",  "btnpush",        "btnpushdouble",
                                                 "btnpushhalf", "btnpushquarter", "btnpushall",
                                                 "btnfollow",   "btndiscard"};

    /// The names of the operation buttons that a finger could press.
    static std::vector<std::string> offered();

    /// The title plates that are shown.
    static int plateCount();

    /// Opens the settings, taps one of their buttons and closes them.
    void changeSetting(std::string_view button);

    support::TablePlayer user{*this};
};

} // namespace dizazavaz
