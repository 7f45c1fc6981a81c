#pragma once

#include "Classes/Game/Common/Singleton.hpp"

namespace dizazavaz {

/// Asks for a rating once, when the user has come back to the game and has played a little.
class AppRateManager : public Singleton<AppRateManager> {
public:
    /// Counts this launch, the first time that it is called.
    void initialize();

    /// True once in the life of an installation: being told so counts as having asked.
    bool canShow() const;

    void tryShow() const;

    /// Opens the rating dialog, whether or not the user was asked before.
    void show() const;

    /// Takes a user who likes the game to its store page.
    void setRate(bool liked) const;

private:
    friend Singleton;

    AppRateManager() = default;

    bool initialized_ = false;
};

} // namespace dizazavaz
