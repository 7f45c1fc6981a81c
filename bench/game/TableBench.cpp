#include "Classes/Game/Scene/GameScene/ChipFly.hpp"
#include "platform/stage/render/Renderer.hpp"
#include "tests/support/game/TablePlayer.hpp"

#include <benchmark/benchmark.h>

namespace dizazavaz {
namespace {

class Table : public support::SteppedGame {
public:
    Table() {
        store({{"KEY_USER_CHIPS", "1000000000"}});
        launch();
        host.stopRecording();
    }

    /// The engine thread's work for a frame, with the comparison against the last frame. The view is far
    /// from the table, so that nothing is in sight, and nothing is sent to the driver.
    void runFrame(benchmark::State& state) {
        step();
        auto& renderer = stage::Renderer::current();
        renderer.drawFrame({.extent = window}, {{1e4f, 1e4f}, stage::visibleSize()},
                           [&] { scene().visit(renderer, {}); });
        state.counters["draw calls"] = renderer.drawCalls();
    }

    support::TablePlayer user{*this};
};

/// From the opening of the cards to the replay button.
constexpr int ShowdownFrames = 240;

/// From the start of the flight until the chips have faded and gone.
constexpr int PotFrames = 152;

void fiveSeatShowdown(benchmark::State& state) {
    Table table;
    const GameManager& game = *GameManager::getInstance();
    table.user.sitDown();
    table.user.playOnUntil([&] {
        return game.getGameStatus() == PokerGameStatus::Over && game.getCountPlayerPlaying() == SeatCount;
    });
    // Loads the pictures that a game on the screen would have drawn long before.
    table.screenshot();
    for ([[maybe_unused]] auto frame : state) {
        table.runFrame(state);
    }
}

/// The pot flies to the winner, so that all of its chips are drawn and all of them move.
void potOfChips(benchmark::State& state) {
    constexpr ChipType LargestChip = 100'000'000'000;
    Table table;
    table.user.sitDown();
    table.user.preferred.clear();
    table.user.playUntil(support::TablePlayer::isUsersTurn);
    auto* pot = Table::find<ChipFly>();
    pot->preDrawChips(LargestChip * static_cast<ChipType>(state.range(0)));
    for (stage::Node* chip : pot->children()) {
        chip->stopAllActions();
        chip->setOpacity(stage::Opaque);
    }
    table.screenshot();
    pot->flyEndGame({100, 0});
    for ([[maybe_unused]] auto frame : state) {
        table.runFrame(state);
    }
}

BENCHMARK(fiveSeatShowdown)->Iterations(ShowdownFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(potOfChips)->Arg(5000)->Iterations(PotFrames)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dizazavaz
