#pragma once

#include "tests/support/stage/LogCapture.hpp"
#include "tests/support/stage/SteppedEngine.hpp"
#include "tests/support/stage/TempFolder.hpp"

#include <gmock/gmock.h>

namespace stage {

void PrintTo(const Color& color, std::ostream* stream);

} // namespace stage

namespace support {

/// An engine with an empty scene of 480 by 320 points, a content scale of 1 and an asset root of its own.
class StageFixture : public testing::Test, public SteppedEngine, private stage::Application {
public:
    /// Matches a colour whose red, green and blue are within a rounding error of these.
    static testing::Matcher<stage::Color> isNear(stage::Color expected, int tolerance = 3);

protected:
    explicit StageFixture(stage::Extent window = {480, 320});
    ~StageFixture() override { stopEngine(); }

    /// Ends the engine, if there is one, and launches another on the same folders.
    void restartEngine(stage::Extent window = {480, 320});

    template <class T>
    static T* add(T* node) {
        scene().addChild(node);
        return node;
    }

    LogCapture log;
    TempFolder assets;
    TempFolder data;

private:
    bool onLaunch() override;
};

} // namespace support
