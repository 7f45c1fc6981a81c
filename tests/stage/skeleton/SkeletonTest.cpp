/*
 * Checks skeletal animation from JSON text to drawn pixels. The tests write a puppet to a
 * temporary file, read it against a sheet of two plain frames, put the skeleton on the fixture's
 * stage, move time on by hand and look at the pieces that result. A slot yields a piece only while
 * a skin gives it a picture and its opacity is above zero, so the list of pieces also tells what
 * is visible. Load errors are looked for in the captured log.
 */
#include "platform/stage/skeleton/Skeleton.hpp"

#include "platform/stage/storage/FileSystem.hpp"
#include "tests/support/stage/StageFixture.hpp"

#include <gmock/gmock.h>

namespace stage {
namespace {

using namespace testing;

// The positions expected for this puppet follow from these numbers. The body turns clockwise by 90
// degrees and doubles lengths, so the arm's (5, 0) becomes (0, -10) and the hand's (0, 1) becomes
// (2, 0); added to the body's (10, 0) that puts the hand at (12, -10).
constexpr std::string_view Puppet = R"({
  "bones": [ { "name": "body", "position": [10, 0], "rotation": 90, "scale": [2, 2] },
             { "name": "arm", "parent": "body", "position": [5, 0] } ],
  "slots": [ { "name": "hand", "bone": "arm", "opacity": 0.5 },
             { "name": "glow", "bone": "body", "additive": true } ],
  "skins": { "default": { "hand": { "frame": "red", "position": [0, 1] } },
             "lit": { "glow": { "frame": "green" } },
             "gloved": { "hand": { "frame": "green" } } },
  "animations": {
    "reach": { "duration": 2,
               "bones": { "arm": { "position": [ { "time": 0.5, "value": [0, 0] }, { "time": 1.5, "value": [8, 0] } ] } },
               "slots": { "hand": { "opacity": [ { "value": 0.25 } ] } } },
    "swell": { "bones": { "body": { "rotation": [ { "value": -90 } ], "scale": [ { "value": [3, 3] } ] } } },
    "fade": { "slots": { "hand": { "opacity": [ { "time": 0, "value": 1 }, { "time": 1, "value": 0 } ] } } } } })";

struct Skeletons : support::StageFixture {
    Skeletons() {
        for (const auto& [name, color] : {std::pair("red", color::Red), std::pair("green", color::Green)}) {
            atlas.emplace(name, make<SpriteFrame>(*make<Texture>(Image({16, 16}, color))));
        }
    }

    std::shared_ptr<const SkeletonData> read(std::string_view json, float scale = 1) const {
        return SkeletonData::read(folder.write("puppet.json", json).string(), atlas, scale);
    }

    Skeleton* show(std::string_view json, float scale = 1) { return add(make<Skeleton>(read(json, scale))); }

    // Looks at piece 0, which is the hand in the puppet because its slot comes first; at() throws
    // when nothing is shown.
    static auto handIsAt(float x, float y) {
        return ResultOf([](const Skeleton* skeleton) { return skeleton->pieces().at(0).toNode.origin; },
                        FieldsAre(FloatNear(x, 0.01f), FloatNear(y, 0.01f)));
    }

    // Compares addresses, so it holds only while the atlas keeps the very frame that the skeleton
    // was read with.
    auto shows(const char* frame) const { return Field(&Skeleton::Piece::frame, atlas.at(frame).get()); }

    support::TempFolder folder;
    SpriteSheet atlas;
};

TEST_F(Skeletons, HangPicturesOnBonesOnTheirParentsAtTheScale) {
    EXPECT_THAT(show(Puppet), handIsAt(12, -10));
    Skeleton* halved = show(Puppet, 0.5f);
    EXPECT_THAT(halved, handIsAt(6, -5));
    // The body's scale of 2 times the 0.5 of the read: pictures shrink along with the distances.
    EXPECT_NEAR(halved->pieces().at(0).toNode.xAxis.length(), 1, 1e-4);
    halved->play(0, "swell", true);
    advance(0.25f);
    // Animated values build on the resting pose: the rotation is 90 - 90 = 0 and the scale 2 * 3 =
    // 6. The hand is then at 10 + 5 * 6 = 40 and 1 * 6 = 6, halved to (20, 3).
    EXPECT_THAT(halved, handIsAt(20, 3));
}

TEST_F(Skeletons, LoopOrKeepTheirLastPoseEachAtItsOwnPace) {
    Skeleton* once = show(Puppet);
    Skeleton* looping = add(make<Skeleton>(once->data()));
    once->play(0, "reach", false);
    looping->play(0, "reach", true);
    looping->setTimeScale(3);
    advance(0.25f);
    EXPECT_THAT(once, handIsAt(12, -10));
    // Three times as fast means 0.75 seconds, a quarter of the way from key 0.5 to key 1.5. The
    // offset is 2, so y is -(5 + 2) * 2 = -14.
    EXPECT_THAT(looping, handIsAt(12, -14));
    advance(2.75f);
    // After 3 seconds the one that ran out keeps its last key, (5 + 8) * 2 = 26. The looping one
    // has run 9 seconds, which is 1 into a round of 2 and halfway between the keys: (5 + 4) * 2 =
    // 18.
    EXPECT_THAT(once, handIsAt(12, -26));
    EXPECT_THAT(looping, handIsAt(12, -18));
    once->play(0, "reach", false);
    EXPECT_THAT(once, handIsAt(12, -10));
}

TEST_F(Skeletons, ShapeTheWayToTheNextKeyByItsEase) {
    // Each value is 64 times the eased quarter: smooth gives 3/16 - 2/64 = 10/64, in gives 1/16,
    // out gives 1 - 9/16. The ease belongs to the key that the stretch starts from.
    for (const auto& [ease, x] :
         std::map<const char*, float>{{"linear", 16}, {"smooth", 10}, {"in", 4}, {"out", 28}, {"step", 0}}) {
        Skeleton* skeleton =
            show(format(R"({ "bones": [ { "name": "b" } ], "slots": [ { "name": "s", "bone": "b" } ],
            "skins": { "default": { "s": { "frame": "red" } } },
            "animations": { "a": { "bones": { "b": { "position":
              [ { "ease": "%s" }, { "time": 1, "value": [64, 0] } ] } } } } })",
                        ease));
        skeleton->play(0, "a", false);
        advance(0.25f);
        EXPECT_THAT(skeleton, handIsAt(x, 0)) << ease;
    }
}

TEST_F(Skeletons, LetAHigherTrackOverrideOnlyWhatItKeys) {
    Skeleton* skeleton = show(Puppet);
    // Started first but on the higher track: the track's number decides, not the order of play.
    skeleton->play(1, "fade", false);
    skeleton->play(0, "reach", false);
    advance(0.75f);
    EXPECT_THAT(skeleton, handIsAt(12, -14));
    advance(0.5f);
    // The fade has ended and keeps its opacity of 0, which beats the 0.25 that the lower track
    // still gives.
    EXPECT_THAT(skeleton->pieces(), IsEmpty());
}

TEST_F(Skeletons, GoOnMovingUnderAnotherParent) {
    Skeleton* skeleton = show(Puppet);
    skeleton->play(0, "reach", true);
    advance(0.5f);
    skeleton->removeFromParent();
    add(make<Node>())->addChild(skeleton);
    advance(0.5f);
    // Half a second before the move and half after it make an offset of 4. Had the clock stopped
    // or restarted with the new parent, the hand would still be at -10.
    EXPECT_THAT(skeleton, handIsAt(12, -18));
}

TEST_F(Skeletons, FillASkinFromTheDefaultAndMayGetItBeforeTheirData) {
    Skeleton* skeleton = add(make<Skeleton>());
    // Both names wait until there is data to look them up in, and the log at the end shows that
    // neither was reported.
    skeleton->setSkin("lit");
    skeleton->play(0, "reach", true);
    EXPECT_THAT(skeleton->pieces(), IsEmpty());
    skeleton->setData(read(Puppet));
    // The lit skin has no hand, so the default one fills in, and the pieces come in the order of
    // the slots.
    EXPECT_THAT(skeleton->pieces(), ElementsAre(shows("red"), shows("green")));
    skeleton->setSkin("gloved");
    EXPECT_THAT(skeleton->pieces(), ElementsAre(shows("green")));

    skeleton->setSkin("velvet");
    skeleton->play(0, "dance", true);
    EXPECT_THAT(skeleton->pieces(), ElementsAre(shows("red")));
    EXPECT_THAT(log.take(AssetTag), ElementsAre(HasSubstr("velvet"), HasSubstr("dance")));
}

TEST_F(Skeletons, AreDrawnSlotOverSlotWithTheirOpacityAndBlend) {
    Skeleton* skeleton = show(Puppet);
    skeleton->setSkin("lit");
    skeleton->setPosition({100, 100});
    const Image picture = screenshot();
    // The hand covers 32 by 32 around (112, 90) and the glow as much around (110, 100). So y 80
    // meets only the half red hand, 95 meets both and adds them up, 110 meets only the glow, and
    // 120 lies above both.
    EXPECT_THAT(pixel(picture, {112, 80}), isNear({128, 0, 0}));
    EXPECT_THAT(pixel(picture, {110, 95}), isNear({128, 255, 0}));
    EXPECT_THAT(pixel(picture, {110, 110}), isNear({0, 255, 0}));
    EXPECT_THAT(pixel(picture, {110, 120}), isNear({0, 0, 0}));
}

// A glint that is hidden at first, and drawn far smaller than the rest once it shows, needs mipmaps.
TEST_F(Skeletons, UploadTheirAtlasOnceWithWhatTheirHiddenPiecesNeed) {
    int decoded = 0;
    const Image pixels({32, 16}, color::Red);
    auto* picture = make<Texture>(pixels.extent(), [&] {
        ++decoded;
        return std::optional(pixels);
    });
    // The fixture has already filled both names, and emplace would keep its frames.
    atlas.insert_or_assign("red", make<SpriteFrame>(*picture, Rect{{0, 0}, {16, 16}}));
    atlas.insert_or_assign("green", make<SpriteFrame>(*picture, Rect{{16, 0}, {16, 16}}));
    Skeleton* skeleton = show(R"({
      "bones": [ { "name": "body", "position": [40, 40] }, { "name": "glint", "scale": [0.05, 0.05] } ],
      "slots": [ { "name": "body", "bone": "body" }, { "name": "glint", "bone": "glint", "opacity": 0 } ],
      "skins": { "default": { "body": { "frame": "red" }, "glint": { "frame": "green" } } },
      "animations": { "shine": { "duration": 1,
        "slots": { "glint": { "opacity": [ { "time": 0, "value": 0 }, { "time": 1, "value": 1 } ] } } } } })");
    skeleton->play(0, "shine", false);
    screenshot();
    advance(1);
    // Unless the glint has come into sight, the second screenshot would prove nothing.
    ASSERT_THAT(skeleton->pieces(), SizeIs(2));
    screenshot();
    EXPECT_EQ(decoded, 1);
}

TEST_F(Skeletons, ThatAreMalformedAreReportedAndShowNothing) {
    // The left text must occur in the puppet, since replace throws on the npos of a failed find.
    // Most slips stay valid JSON and break a rule between parts, such as a bone that is its own
    // parent or a key earlier than the one before it.
    const std::pair<std::string_view, std::string_view> slips[] = {
        {R"("bones": [)", R"("bones": )"},
        {R"("parent": "body")", R"("parent": "arm")"},
        {R"("name": "glow")", R"("name": "hand")"},
        {R"("bone": "arm")", R"("bone": "leg")"},
        {R"("frame": "red")", R"("frame": "blue")"},
        {R"("lit": { "glow")", R"("lit": { "halo")"},
        {"[10, 0]", "[10]"},
        {R"("rotation": 90)", R"("rotation": "right")"},
        {R"("time": 1.5)", R"("time": 0.25)"},
        {R"("time": 1.5)", R"("time": 1.5, "ease": "wobbly")"},
        {R"("duration": 2)", R"("duration": -2)"},
    };
    for (const auto& [right, wrong] : slips) {
        SCOPED_TRACE(wrong);
        EXPECT_THAT(show(std::string(Puppet).replace(Puppet.find(right), right.size(), wrong))->pieces(),
                    IsEmpty());
        EXPECT_THAT(log.take(AssetTag), ElementsAre(HasSubstr("puppet.json")));
    }
    // The file still holds the last slip, yet only the atlas is reported.
    EXPECT_THAT(Skeleton::ofFiles("puppet.json", "missing.atlas")->pieces(), IsEmpty());
    EXPECT_THAT(log.take(AssetTag), ElementsAre(HasSubstr("missing.atlas")));
}

} // namespace
} // namespace stage
