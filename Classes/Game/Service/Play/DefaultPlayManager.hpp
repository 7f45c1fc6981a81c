/*
 * Implements the play service over a plugin bridge, asking it for the login state each time
 * instead of keeping a copy.
 */
#pragma once

#include "Classes/Game/Service/Play/IPlayManager.hpp"
#include "qo/play/IBridge.hpp"

class DefaultPlayManager : public IPlayManager {
public:
    qo::core::Task<bool> initialize() override;
    void destroy() override;

    bool isLoggedIn() const override { return plugin_->isLoggedIn(); }
    qo::core::Task<bool> logIn() override { return plugin_->logIn(/*silently=*/false); }
    void submitScore(std::int64_t score) override;
    void showLeaderboard() override;

private:
    qo::core::Task<> logInAndShowLeaderboard();

    // Null until initialize() sets it; the login calls need it set.
    std::shared_ptr<qo::play::IBridge> plugin_;
};
