#pragma once

#include "tests/support/game/SteppedGame.hpp"

#include <gmock/gmock.h>

namespace support {

/// A test of the whole game. An assertion report or a missing asset or text fails it, unless it has taken the
/// report with `takeReports`.
class GameFixture : public testing::Test, public SteppedGame {
protected:
    void TearDown() override {
        stopEngine();
        EXPECT_THAT(takeReports(), testing::IsEmpty());
    }
};

} // namespace support
