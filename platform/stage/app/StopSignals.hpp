#pragma once

#include <array>
#include <csignal>

namespace stage {

/// While it lives, Ctrl-C, SIGTERM and the loss of the terminal do not kill the process, but are noted, so
/// that progress can be saved first.
class StopSignals {
public:
    StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals();

    bool received() const;

private:
    static constexpr std::array Numbers{SIGINT, SIGTERM, SIGHUP};

    std::array<struct sigaction, Numbers.size()> previous_{};
};

} // namespace stage
