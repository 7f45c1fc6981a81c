/*
 * Starts the game through `env` and plays it by clicking at fixed places on a virtual display.
 * Progress is read from the game's error stream: each step waits for a certain text there before
 * the next begins. The game inherits `DISPLAY` from this process, so the display must be created
 * before the game.
 */
#include "tests/support/desktop/RealGame.hpp"

#include "platform/stage/base/Log.hpp"

#include <chrono>

namespace support {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Places are fractions of the display, with the height counted from the bottom. At 960 by 640 this
// one is the pixel 365, 435 from the top left.
constexpr stage::Vec2 NoButton{0.38f, 0.32f};
constexpr stage::Vec2 YesButton{0.62f, 0.32f};
constexpr stage::Vec2 PlayButton{0.5f, 0.42f};
constexpr stage::Vec2 ChosenTournament{0.4f, 0.45f};
constexpr stage::Vec2 FirstHoleCard{0.4f, 0.5f};
constexpr stage::Vec2 FoldButton{0.07f, 0.06f};

Process::Words commandLine(const TempFolder& data, const Process::Words& options,
                           const Process::Words& variables, const std::string& script) {
    Process::Words words{"env", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=dummy",
                         "LANGUAGE=en"};
    // `env` lets the last setting of a name win, so these come after the defaults to override
    // them.
    words.insert(words.end(), variables.begin(), variables.end());
    words.insert(words.end(), {script.empty() ? GAME_SCRIPT : script, "--data-dir", data.path(), "--size",
                               stage::format("%dx%d", RealGame::Width, RealGame::Height)});
    words.insert(words.end(), options.begin(), options.end());
    return words;
}

} // namespace

RealGame::RealGame(const TempFolder& data, const Words& options, const Words& variables,
                   const std::string& script)
    : Process(commandLine(data, options, variables, script)) {}

// Searches everything logged since the start, so a text from an earlier step counts at once, and
// `tryUntil` then makes no attempt at all.
bool RealGame::hasLogged(std::string_view text) const {
    return errors().find(text) != std::string::npos;
}

void RealGame::awaitLog(const std::string& text) const {
    await(text, [&] { return hasLogged(text); });
}

void RealGame::tryUntil(const std::string& text, const std::function<void()>& attempt) const {
    // Starts at the clock's epoch, so the first attempt comes without delay.
    Clock::time_point nextAttempt;
    await(text, [&] {
        if (hasLogged(text)) {
            return true;
        }
        if (Clock::now() > nextAttempt) {
            attempt();
            // Taken after the attempt, so a slow one is still followed by a full second in which
            // the log alone is polled.
            nextAttempt = Clock::now() + 1s;
        }
        return false;
    });
}

void RealGame::sitDownAsNewcomer(const VirtualDisplay& display) const {
    awaitLog("PopupConfirm::createPopup");
    tryUntil("MainComponents::showMenu", [&] { display.click(NoButton); });
    tryUntil("Tournaments::onVisible", [&] { display.click(PlayButton); });
    // The steps depend on their order, as each clicks on the screen that the text before it
    // announced.
    tryUntil("Tournaments::openGameScene", [&] { display.click(ChosenTournament); });
    awaitLog("GameScene::openCard");
}

void RealGame::foldAndWatch(const VirtualDisplay& display) const {
    tryUntil("GameScene::actionsCardAfterChoice", [&] { display.click(FirstHoleCard); });
    tryUntil("GameScene::cbBet", [&] { display.click(FoldButton); });
    awaitLog("GameScene::onEndGame");
}

void RealGame::continueSavedHand(const VirtualDisplay& display) const {
    awaitLog("MainComponents::showMenu");
    // The same button that leads a newcomer to the tournaments here brings up the question about
    // the saved hand.
    tryUntil("MainComponents::confirmContinueLastGame", [&] { display.click(PlayButton); });
    tryUntil("MainComponents::continueLastGame", [&] { display.click(YesButton); });
    awaitLog("GameScene::onEnter");
}

} // namespace support
