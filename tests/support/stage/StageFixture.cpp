/*
 * Runs a whole engine for each test, on temporary folders and with a captured log. Construction
 * and restart share one path: stop what runs, start on the same folders, launch, then take a step
 * of zero time.
 */
#include "tests/support/stage/StageFixture.hpp"

#include "platform/stage/scene/SceneManager.hpp"

void stage::PrintTo(const Color& color, std::ostream* stream) {
    *stream << format("(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

namespace support {

StageFixture::StageFixture(stage::Extent window) {
    // The folders are members, so they exist before the engine starts here.
    restartEngine(window);
}

void StageFixture::restartEngine(stage::Extent window) {
    stopEngine();
    startEngine(*this, assets.path(), data.path(), window);
    engine().launch();
    step(0);
}

bool StageFixture::onLaunch() {
    stage::Screen::current().setDesignResolution({480, 320}, stage::FitPolicy::FixedHeight);
    stage::SceneManager::current().show(stage::make<stage::Scene>());
    return true;
}

testing::Matcher<stage::Color> StageFixture::isNear(stage::Color expected, int tolerance) {
    // `value` is an int, so the bounds cannot wrap: 254 with a tolerance of 3 accepts 251 to 255,
    // the most a channel holds. Alpha is not compared.
    const auto channel = [tolerance](const char* name, std::uint8_t stage::Color::* field, int value) {
        return testing::Field(name, field,
                              testing::AllOf(testing::Ge(value - tolerance), testing::Le(value + tolerance)));
    };
    return testing::AllOf(channel("r", &stage::Color::r, expected.r),
                          channel("g", &stage::Color::g, expected.g),
                          channel("b", &stage::Color::b, expected.b));
}

} // namespace support
