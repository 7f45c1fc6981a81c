/*
 * Runs particle sprays described by small property list files and checks the specks they hold and
 * the pixels they draw. A fixture writes the picture and the list into a temporary folder and
 * builds an emitter from them. Each test adds that emitter to the scene, moves time on, and then
 * looks at specks, pixels or the log.
 */
#include "platform/stage/render/ParticleEmitter.hpp"

#include "tests/support/stage/StageFixture.hpp"

#include <gmock/gmock.h>

namespace stage {
namespace {

using namespace testing;

struct Particles : support::StageFixture {
    using Numbers = std::map<std::string, float>;
    static constexpr const char* Dot = "<key>image</key><string>dot.png</string>";

    Particles() { Image({4, 4}, color::White).savePng(folder.path() / "dot.png"); }

    // Numbers are appended after `entries`, so a caller that passes its own entries replaces Dot
    // and must name an image itself.
    Ref<ParticleEmitter> emitter(const Numbers& numbers, std::uint32_t seed = 0,
                                 std::string entries = Dot) const {
        for (const auto& [key, number] : numbers) {
            entries += format("<key>%s</key><real>%g</real>", key.c_str(), number);
        }
        const std::string file = folder.write("spray.plist", "<plist><dict>" + entries + "</dict></plist>");
        return make<ParticleEmitter>(file, seed);
    }

    support::TempFolder folder;
};

TEST_F(Particles, FlyFallSpinGrowAndChangeColourOverTheirLife) {
    const auto spray = emitter({{"rate", 1},
                                {"duration", 1},
                                {"life", 2},
                                {"x", 5},
                                {"angle", 90},
                                {"speed", 30},
                                {"gravityX", -8},
                                {"spin", 45},
                                {"startSize", 10},
                                {"endSize", 20},
                                {"endRed", 0.2f}});
    add(spray.get());
    advance(1);
    // At age 1 of 2, x is 5 - 8 / 2 = 1 and y is 30. Size is halfway from 10 to 20, and red
    // halfway from 1 to 0.2, which is 0.6 * 255 = 153.
    EXPECT_THAT(spray->specks(),
                ElementsAre(FieldsAre(FieldsAre(FloatNear(1, 0.01f), FloatNear(30, 0.01f)),
                                      FloatNear(45, 0.01f), FloatNear(15, 0.01f), Color{153, 255, 255})));
    // The age would now be 2.25, past the life of 2.
    advance(1.25f);
    EXPECT_THAT(spray->specks(), IsEmpty());
}

TEST_F(Particles, SpreadBothWaysAsTheSeedDecidesWhateverTheFrameRate) {
    const auto placesWith = [&](std::uint32_t seed, int frames) {
        // At one second the living specks are numbers 51 to 100, born at n / 100.5 seconds: 50 of
        // them. The odd half in the rate keeps births and deaths off the final instant, where
        // rounding in the frame steps could change the count.
        const auto spray =
            emitter({{"rate", 100.5f}, {"duration", -1}, {"life", 0.5f}, {"x", 10}, {"xSpread", 4}}, seed);
        add(spray.get());
        for (int frame = 0; frame < frames; ++frame) {
            Scheduler::current().advance(1 / static_cast<float>(frames));
        }
        std::vector<float> places;
        for (const auto& speck : spray->specks()) {
            places.push_back(speck.position.x);
        }
        return places;
    };
    const auto places = placesWith(1, 60);
    // The spread of 4 reaches to both sides of 10, so places must turn up below 8 as well as above
    // 12.
    EXPECT_THAT(places, AllOf(SizeIs(50), Each(FloatNear(10, 4)), Contains(Lt(8)), Contains(Gt(12))));
    EXPECT_EQ(placesWith(1, 7), places);
    EXPECT_NE(placesWith(2, 60), places);
}

TEST_F(Particles, AreDrawnInTheEmittersSpaceAndCanAddUp) {
    const auto spray = emitter({{"rate", 8},
                                {"duration", 0.25f},
                                {"life", 1000},
                                {"x", 40},
                                {"startSize", 20},
                                {"startRed", 0.4f},
                                {"startGreen", 0},
                                {"startBlue", 0}},
                               0, std::string(Dot) + "<key>blend</key><string>add</string>");
    add(spray.get());
    spray->setPosition({100, 100});
    spray->setRotation(-90);
    advance(0.5f);
    const Image picture = screenshot();
    // Specks born at 0 and 0.125 seconds lie on each other, so red adds up to 0.8 * 255 = 204.
    // Turned with the emitter, their centre is (100, 140) and they reach 10 each way: this pixel
    // is just inside a corner, the next just past an edge.
    EXPECT_THAT(pixel(picture, {92, 132}), isNear({204, 0, 0}));
    EXPECT_THAT(pixel(picture, {100, 152}), isNear({0, 0, 0}));
}

TEST_F(Particles, OfAMalformedFileAreReportedAndNotShown) {
    const std::string dot = Dot;
    for (const std::string& entries :
         {std::string(), std::string("<key>"), std::string("<key>image</key><string>missing.png</string>"),
          dot + "<key>blend</key><string>multiply</string>", dot + "<key>speed</key><string>fast</string>",
          dot + "<key>lifeSpread</key><real>1e9</real>"}) {
        SCOPED_TRACE(entries);
        // With sound entries this rate would have given specks within the quarter second, so an
        // empty list shows that the file was refused.
        const auto spray = emitter({{"rate", 10}, {"duration", -1}, {"life", 1}}, 0, entries);
        add(spray.get());
        advance(0.25f);
        EXPECT_THAT(spray->specks(), IsEmpty());
        EXPECT_THAT(log.take(AssetTag), SizeIs(1));
    }
}

} // namespace
} // namespace stage
