#pragma once

#include "tests/support/desktop/VirtualDisplay.hpp"

namespace support {

/// The game as a player starts it, in a process of its own, on a virtual display.
class RealGame : public Process {
public:
    static constexpr int Width = 960;
    static constexpr int Height = 640;

    /// `variables` are changes to the environment, as `NAME=value`. `script` starts another build of the
    /// game than this one.
    RealGame(const TempFolder& data, const Words& options, const Words& variables = {},
             const std::string& script = {});

    // These follow the game by its breadcrumbs, and so need `--log debug`.

    bool hasLogged(std::string_view text) const;
    void awaitLog(const std::string& text) const;

    /// Repeats `attempt` until `text` is logged: input is lost on a scene that fades or a button that slides.
    void tryUntil(const std::string& text, const std::function<void()>& attempt) const;

    /// From a first launch: declines the tutorial, picks a stake and waits until the cards are dealt.
    void sitDownAsNewcomer(const VirtualDisplay& display) const;

    /// From the choice of the hole card to the offer of a replay.
    void foldAndWatch(const VirtualDisplay& display) const;

    /// From a later launch: presses Play and accepts the saved hand.
    void continueSavedHand(const VirtualDisplay& display) const;
};

} // namespace support
