#pragma once

#include "Classes/Game/Manager/GameManager.hpp"
#include "Classes/Game/Manager/PlayerManager.hpp"
#include "platform/stage/render/SpriteFrameCache.hpp"
#include "platform/stage/storage/SettingsStore.hpp"
#include "rules/poker/PokerCardsManager.hpp"
#include "tests/support/rules/RandomSources.hpp"
#include "tests/support/stage/LogCapture.hpp"
#include "tests/support/stage/TempFolder.hpp"

#include <gmock/gmock.h>

namespace dizazavaz {

/// Hands without a table scene: the managers on a fresh store, with seeded chance.
class HandFixture : public testing::Test {
protected:
    using Stacks = std::array<ChipType, SeatCount>;
    /// What the seat to act does.
    using Strategy = std::function<PokerOperation(unsigned seat)>;

    static constexpr ChipType Stake = 10;
    static constexpr Stacks DeepStacks{100'000, 100'000, 100'000, 100'000, 100'000};

    HandFixture();
    ~HandFixture() override;

    static GameManager& game() { return *GameManager::getInstance(); }
    static PlayerManager& players() { return *PlayerManager::getInstance(); }
    static const PlayerMetaData& table() { return *players().getMetaDataForRead(); }
    static const PlayerData& user() { return table().seats[UserSeat]; }
    static const engine::poker::PokerMetaData& cards();
    static stage::SettingsStore& store() { return stage::SettingsStore::current(); }

    static PokerOperation anyLegal(unsigned seat);
    static PokerOperation stakeOrCall(unsigned seat);

    static void setChips(unsigned seat, ChipType chips);
    static void startHand(const Stacks& stacks = DeepStacks);
    /// One stake to forty for each seat, so that many go all in.
    static Stacks shortStacks();

    /// Takes the table's next step, after which a save may come. It goes by the data alone, and so also
    /// continues a restored hand.
    static void playFrame(const Strategy& strategy = stakeOrCall);
    static void playUntil(const std::function<bool()>& reached, const Strategy& strategy = stakeOrCall);
    static void playToBetting(PokerTurn turn);
    static void playToEnd(const Strategy& strategy = stakeOrCall) { playUntil(isOver, strategy); }

    static bool isBetting() { return game().getTurn() != 0 && game().isTurnDealt() && !game().isNewTurn(); }
    static bool isOver() { return game().getGameStatus() == PokerGameStatus::Over; }

    /// The seats' chips, with the pot until that is paid.
    static ChipType allChips();

    /// As after the process was killed: whatever was not flushed is lost.
    void restart();
    const std::filesystem::path& dataFolder() const { return folder_->path(); }

    support::LogCapture log{stage::LogLevel::Warn};

private:
    static void dealHoleCards();
    void shutDown();

    support::SeededRandom random_{7};
    stage::SpriteFrameCache frames_;
    std::unique_ptr<support::TempFolder> folder_ = std::make_unique<support::TempFolder>();
    std::optional<stage::SettingsStore> store_;
};

} // namespace dizazavaz
