#pragma once

#include "qo/core/IService.hpp"

#include <cstdint>

/// The game's one leaderboard.
class IPlayManager : public qo::core::IService {
public:
    virtual bool isLoggedIn() const = 0;

    /// May ask the player. Yields whether the player is signed in afterwards.
    virtual qo::core::Task<bool> logIn() = 0;

    /// Dropped while the player is signed out.
    virtual void submitScore(std::int64_t score) = 0;

    /// Signs the player in first, where that is needed.
    virtual void showLeaderboard() = 0;
};
