#include "platform/stage/render/FrameDamage.hpp"

#include "platform/stage/render/FramePresenter.hpp"
#include "platform/stage/render/KeptLayers.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>

namespace stage {

void PrintTo(const PixelArea& area, std::ostream* stream) {
    *stream << area.x << ", " << area.y << " " << area.width << " x " << area.height;
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A point a pixel, and a margin of none unless a test asks for one; areas are joined only where that draws
/// no more pixels.
constexpr Viewport Window{.extent = {100, 80}};
const DrawingPolicy Exact{.areaMarginPixels = 0, .pixelsWorthAnArea = 0};

/// Each batch is a list of upright quadrilaterals, in points. No texture is needed to compare them.
struct Layer {
    std::vector<Rect> quads;
    int stencilDepth = 0;
};

RecordedFrame frameOf(std::initializer_list<Layer> layers, Viewport viewport = Window) {
    RecordedFrame frame{.viewport = viewport, .view = {{}, viewport.extent.size()}};
    for (const Layer& layer : layers) {
        FrameBatch batch{.stencilDepth = layer.stencilDepth, .first = frame.vertices.size()};
        for (const Rect& quad : layer.quads) {
            for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
                frame.vertices.push_back({.position = quad.origin + quad.size.at(corner)});
            }
        }
        batch.count = frame.vertices.size() - batch.first;
        frame.batches.push_back(batch);
    }
    return frame;
}

TEST(FrameDamage, ANewViewportOrViewChangesAllOfTheWindowEvenWhereTheSceneIsTheSame) {
    const Layer scene{{{{10, 10}, {20, 20}}}};
    const RecordedFrame before = frameOf({scene});
    struct Case {
        const char* what;
        RecordedFrame now;
    };
    RecordedFrame otherView = frameOf({scene});
    otherView.view.origin.x += 5;
    const Case cases[] = {
        {"moved right in a wider window", frameOf({scene}, {.x = 40, .extent = Window.extent})},
        {"moved up in a taller window", frameOf({scene}, {.y = 30, .extent = Window.extent})},
        {"another extent", frameOf({scene}, {.extent = {120, 80}})},
        {"another view", otherView},
    };
    for (const Case& step : cases) {
        const damage::FrameDamage damage = damage::changed(step.now, before, Exact);
        EXPECT_TRUE(damage.window) << step.what;
        EXPECT_EQ(damage::stillBeneath(step.now, before, Exact), 0U) << step.what;
        EXPECT_EQ(damage::stillAbove(step.now, before, Exact), 0U) << step.what;
    }
    const damage::FrameDamage same = damage::changed(frameOf({scene}), before, Exact);
    EXPECT_FALSE(same.window);
    EXPECT_THAT(same.areas, IsEmpty());
}

TEST(FrameDamage, AMovedQuadrilateralChangesWhereItWasAndWhereItIsWithTheMarginAndNoMore) {
    const Layer still{{{{70, 50}, {10, 10}}}};
    const RecordedFrame before = frameOf({still, Layer{{{{10, 10}, {10, 10}}, {{40, 10}, {5, 5}}}}, still});
    const RecordedFrame now = frameOf({still, Layer{{{{10, 10}, {10, 10}}, {{42, 11}, {5, 5}}}}, still});
    EXPECT_THAT(damage::changed(now, before, {.areaMarginPixels = 0}).areas,
                ElementsAre(PixelArea{40, 10, 7, 6}));
    EXPECT_THAT(damage::changed(now, before, {.areaMarginPixels = 2}).areas,
                ElementsAre(PixelArea{38, 8, 11, 10}));

    // Apart, both places are areas of their own; another batch counts whole, in both frames.
    const RecordedFrame far = frameOf({still, Layer{{{{10, 10}, {10, 10}}, {{40, 60}, {5, 5}}}}, still});
    EXPECT_THAT(damage::changed(far, before, Exact).areas,
                UnorderedElementsAre(PixelArea{40, 60, 5, 5}, PixelArea{40, 10, 5, 5}));
    const RecordedFrame added = frameOf({still, Layer{{{{0, 0}, {4, 4}}, {{2, 2}, {2, 2}}}}, still});
    EXPECT_THAT(damage::changed(added, frameOf({still, still}), Exact).areas,
                ElementsAre(PixelArea{0, 0, 4, 4}));

    // Out of sight, a move changes nothing; partly in sight, only what is.
    const RecordedFrame outside = frameOf({Layer{{{{-50, 10}, {10, 10}}}}});
    EXPECT_THAT(damage::changed(frameOf({Layer{{{{-60, 10}, {10, 10}}}}}), outside, Exact).areas, IsEmpty());
    EXPECT_THAT(damage::changed(frameOf({Layer{{{{-5, 10}, {10, 10}}}}}), outside, Exact).areas,
                ElementsAre(PixelArea{0, 10, 5, 10}));
}

/// Whether `pieces` cover each pixel of `areas` once, and no other, in a window of 100 by 80.
void expectCoverEachPixelOnce(const std::vector<PixelArea>& pieces, const std::vector<PixelArea>& areas) {
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 100; ++x) {
            const auto holds = [&](const PixelArea& area) {
                return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
            };
            const bool wanted = std::ranges::any_of(areas, holds);
            ASSERT_EQ(std::ranges::count_if(pieces, holds), wanted ? 1 : 0) << "at " << x << ", " << y;
        }
    }
}

TEST(FrameDamage, AreasThatOverlapAreDrawnAsTheirPixelsEachOnceInBandsThatGoOnWhereTheyCan) {
    struct Case {
        const char* what;
        std::vector<PixelArea> areas;
        std::size_t pieces;
    };
    const Case cases[] = {
        {"a glow over the top of a word", {{0, 0, 60, 20}, {20, 15, 20, 30}}, 2},
        {"crossed", {{0, 10, 60, 10}, {20, 0, 10, 40}}, 3},
        {"one inside another", {{0, 0, 50, 50}, {10, 10, 5, 5}}, 1},
        {"side by side, touching", {{0, 0, 10, 10}, {10, 0, 10, 10}}, 1},
        {"steps", {{0, 0, 10, 10}, {5, 5, 10, 10}, {10, 10, 10, 10}}, 4},
        {"apart, with an empty one", {{0, 0, 10, 10}, {50, 50, 10, 10}, {30, 30, 0, 10}}, 2},
    };
    for (const Case& step : cases) {
        SCOPED_TRACE(step.what);
        const std::vector<PixelArea> pieces = damage::disjoint(step.areas);
        EXPECT_EQ(pieces.size(), step.pieces);
        expectCoverEachPixelOnce(pieces, step.areas);
        EXPECT_EQ(damage::joined(step.areas, Exact), pieces);
    }
}

// A panel opaque from 20, 20 to 60, 60 in blocks of 10, but for one pixel at 55, 45, over transparent.
TEST(FrameDamage, WhatChangesBeneathOpaqueBlocksAboveIsCutBackFromItsEdgesOrGoes) {
    damage::OpaqueBlocks above(Window.extent, 10);
    for (int y = 0; y < Window.extent.height; ++y) {
        std::vector<Color> row(Window.extent.width, Color{0, 0, 0, 0});
        for (int x = 20; x < 60 && y >= 20 && y < 60; ++x) {
            row[x] = {0, 0, 0, Opaque};
        }
        row[55].a = y == 45 ? Opaque - 1 : row[55].a;
        above.see(y, row);
    }
    struct Case {
        const char* what;
        PixelArea area;
        std::vector<PixelArea> shown;
    };
    const Case cases[] = {
        {"wholly beneath, between the blocks' edges", {22, 22, 5, 30}, {}},
        {"reaching out on the right", {30, 30, 50, 10}, {{60, 30, 20, 10}}},
        {"reaching out below and on the left", {5, 5, 30, 30}, {{5, 5, 30, 30}}},
        {"reaching out on both sides, which no cut from an edge leaves out",
         {10, 30, 70, 10},
         {{10, 30, 70, 10}}},
        {"beside it", {70, 0, 10, 10}, {{70, 0, 10, 10}}},
        {"beneath the one pixel that is not opaque", {45, 40, 10, 10}, {{50, 40, 5, 10}}},
    };
    for (const Case& step : cases) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(damage::uncovered(std::array{step.area}, above), step.shown);
    }
}

TEST(FrameDamage, AreasAreJoinedWhereThatCostsFewPixelsOrTheyAreTooMany) {
    const auto squares = [](int count, int step) {
        std::vector<PixelArea> areas;
        for (int i = 0; i < count; ++i) {
            areas.push_back({i * step, 0, 4, 4});
        }
        return areas;
    };
    // A square moved by a pixel both ways is drawn as the one that encloses both places, which adds two
    // pixels; apart by more than the policy allows, each is drawn alone.
    const std::vector<PixelArea> moved{{10, 10, 10, 10}, {11, 11, 10, 10}};
    EXPECT_THAT(damage::joined(moved, {.pixelsWorthAnArea = 2}), ElementsAre(PixelArea{10, 10, 11, 11}));
    EXPECT_EQ(damage::joined(moved, {.pixelsWorthAnArea = 1}).size(), 3U);
    EXPECT_THAT(damage::joined(squares(2, 10), {.pixelsWorthAnArea = 24}),
                ElementsAre(PixelArea{0, 0, 14, 4}));
    EXPECT_EQ(damage::joined(squares(2, 10), {.pixelsWorthAnArea = 23}).size(), 2U);

    // Of too many, those nearest each other are joined first.
    const DrawingPolicy policy{.mostAreas = 3, .mostAreasToJoin = 6, .pixelsWorthAnArea = 0};
    EXPECT_EQ(damage::joined(squares(3, 10), policy).size(), 3U);
    EXPECT_THAT(damage::joined({{0, 0, 4, 4}, {6, 0, 4, 4}, {30, 0, 4, 4}, {60, 0, 4, 4}}, policy),
                ElementsAre(PixelArea{0, 0, 10, 4}, PixelArea{30, 0, 4, 4}, PixelArea{60, 0, 4, 4}));
    EXPECT_THAT(damage::joined(squares(7, 10), policy), ElementsAre(PixelArea{0, 0, 64, 4}));
    // A chain that overlaps joins wholly, whichever pair meets first.
    EXPECT_THAT(damage::joined(squares(5, 3), {}), ElementsAre(PixelArea{0, 0, 16, 4}));
}

TEST(FrameDamage, StillLayersAreCountedFromEachEndAndNeverSplitAShapeClip) {
    const Layer ground{{{{0, 0}, {100, 80}}}};
    const Layer moving{{{{10, 10}, {10, 10}}}};
    const Layer moved{{{{12, 10}, {10, 10}}}};
    const Layer top{{{{50, 50}, {20, 20}}}};
    const Layer clipped{{{{60, 60}, {5, 5}}}, 1};
    const RecordedFrame before = frameOf({ground, ground, moving, top, top});
    const RecordedFrame now = frameOf({ground, ground, moved, top, top});
    EXPECT_EQ(damage::stillBeneath(now, before, Exact), 2U);
    EXPECT_EQ(damage::stillAbove(now, before, Exact), 2U);

    // What needs the stencil that earlier batches left is not kept apart from them.
    const RecordedFrame clippedBefore = frameOf({ground, clipped, moving, clipped, top});
    const RecordedFrame clippedNow = frameOf({ground, clipped, moved, clipped, top});
    EXPECT_EQ(damage::stillBeneath(clippedNow, clippedBefore, Exact), 2U);
    EXPECT_EQ(damage::stillAbove(clippedNow, clippedBefore, Exact), 1U);
    EXPECT_EQ(damage::stillBeneath(frameOf({ground, Layer{moved.quads, 1}}),
                                   frameOf({ground, Layer{moving.quads, 1}}), Exact),
              0U);

    // A batch out of sight in both frames draws as before, however it moved.
    const Layer hidden{{{{-40, 0}, {10, 10}}}};
    const Layer hiddenMoved{{{{-30, 0}, {10, 10}}}};
    EXPECT_EQ(damage::stillBeneath(frameOf({hiddenMoved, moved}), frameOf({hidden, moving}), Exact), 1U);
}

// Between a wheel whose cells come and go and a prize that appears, labels fade out over a still panel as
// large as the window: only where the wheel, the labels and the prize draw has changed.
TEST(FrameDamage, BatchesThatAFrameAddsOrTakesAwayChangeOnlyWhereTheyDraw) {
    const Layer ground{{{{0, 0}, {100, 80}}}};
    const Layer panel{{{{0, 0}, {100, 80}}}, 1};
    const Layer labels{{{{60, 60}, {6, 6}}, {{70, 60}, {6, 6}}}};
    const Layer wheel{{{{10, 10}, {5, 5}}, {{16, 10}, {5, 5}}, {{22, 10}, {5, 5}}}};
    const Layer turned{{{{10, 12}, {5, 5}}, {{16, 12}, {5, 5}}, {{22, 12}, {5, 5}}, {{28, 12}, {5, 5}}}};
    const RecordedFrame before = frameOf({ground, wheel, labels, panel, ground});
    const RecordedFrame now = frameOf({ground, turned, panel, Layer{{{{40, 40}, {8, 8}}}}, ground});
    const std::vector<PixelArea> areas = damage::changed(now, before, Exact).areas;
    const auto changedAt = [&](int x, int y) {
        return std::ranges::any_of(areas, [&](const PixelArea& area) {
            return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
        });
    };
    EXPECT_TRUE(changedAt(11, 11)) << "the wheel";
    EXPECT_TRUE(changedAt(30, 14)) << "its new cell";
    EXPECT_TRUE(changedAt(72, 62)) << "the labels";
    EXPECT_TRUE(changedAt(44, 44)) << "the prize";
    EXPECT_FALSE(changedAt(80, 20)) << "the panel alone";
    EXPECT_LT(damage::pixelsIn(areas), 400) << "of 8000";
}

TEST(FrameDamage, TheCoverOfLayersAboveCountsEachLayerOverEachArea) {
    const RecordedFrame frame = frameOf({Layer{{{{0, 0}, {10, 10}}}}, Layer{{{{0, 0}, {5, 10}}}}});
    const std::array areas{PixelArea{0, 0, 10, 10}, PixelArea{50, 50, 10, 10}};
    EXPECT_DOUBLE_EQ(damage::coverOf(frame, frame.batches, areas, Exact), 150.0 / 200);
    EXPECT_DOUBLE_EQ(damage::coverOf(frame, frame.batches, std::span(areas).first(1), Exact), 1.5);
}

/// A square of 10 pixels moving back and forth by a pixel each frame, over two still layers and beneath one.
class Keeping : public testing::Test {
protected:
    KeptLayers::Plan next() {
        step_ = !step_;
        RecordedFrame now =
            frameOf({Ground, Ground, Layer{{{{at.x + (step_ ? 0.0f : 1.0f), at.y}, {10, 10}}}}, Top});
        const damage::FrameDamage damage = damage::changed(now, before_, policy);
        const KeptLayers::Plan plan = layers.follow(now, before_, damage.areas, policy);
        // As the renderer would draw them.
        if (plan.beneath.batches > 0) {
            layers.beneath = std::make_unique<KeptPicture>(
                KeptPicture{.batches = plan.beneath.batches, .area = plan.beneath.area});
        }
        if (plan.above.batches > 0) {
            layers.above = std::make_unique<KeptPicture>(
                KeptPicture{.batches = plan.above.batches, .area = plan.above.area});
        }
        before_ = std::move(now);
        return plan;
    }

    /// Frames until the layers beneath are kept, at most `most`.
    int framesUntilKept(int most) {
        for (int frame = 1; frame <= most; ++frame) {
            if (next().beneath.batches > 0) {
                return frame;
            }
        }
        return 0;
    }

    const RecordedFrame& last() const { return before_; }

    static inline const Layer Ground{{{{0, 0}, {100, 80}}}};
    static inline const Layer Top{{{{0, 0}, {100, 80}}}};
    DrawingPolicy policy{.areaMarginPixels = 0};
    KeptLayers layers;
    Vec2 at{10, 10}; ///< Where the square moves.

private:
    RecordedFrame before_ = frameOf({Ground, Ground, Layer{{{{11, 10}, {10, 10}}}}, Top});
    bool step_ = false;
};

TEST_F(Keeping, LayersAreKeptOnceWhatWasDrawnAgainBeneathTheChangesAddsUpToTheWindows) {
    // Each frame changes 11 x 10 pixels of 100 x 80, after the alike frames that the policy asks for.
    policy.alikeFramesBeforeKeeping = 3;
    struct Case {
        double windows;
        int frames;
    };
    for (const Case step : {Case{0, 4}, Case{0.5, 38}, Case{1, 74}, Case{2, 147}}) {
        policy.windowsRedrawnBeforeKeeping = step.windows;
        layers.forget();
        EXPECT_EQ(framesUntilKept(200), step.frames) << step.windows << " windows";
        EXPECT_EQ(layers.beneath->batches, 2U);
    }

    // Kept, they are drawn apart from what changes; a still frame lets them go.
    EXPECT_EQ(layers.between(frameOf({Ground, Ground, Ground, Top})).size(), 2U);
    layers.follow(last(), last(), {}, policy);
    EXPECT_EQ(layers.beneath, nullptr);
}

TEST_F(Keeping, LayersAboveAreKeptOnlyWhereTheyCoverWhatChangesEnough) {
    policy.windowsRedrawnBeforeKeeping = 0;
    policy.coversBeforeKeepingAbove = 1;
    for (int frame = 0; frame < 8; ++frame) {
        next();
    }
    EXPECT_EQ(layers.above, nullptr) << "one layer that covers the change once";
    policy.coversBeforeKeepingAbove = 0.5;
    EXPECT_EQ(next().above.batches, 1U);
    EXPECT_EQ(layers.between(frameOf({Ground, Ground, Ground, Top})).size(), 1U);
}

TEST_F(Keeping, APictureHoldsWhereTheFramesChangedLatelyAndIsLetGoWhereTheyChangeBeyond) {
    policy.windowsRedrawnBeforeKeeping = 0;
    policy.coversBeforeKeepingAbove = 0.5;
    policy.keptMarginPixels = 4;
    policy.framesOfReach = 4;
    for (int frame = 0; frame < 8 && !(layers.beneath && layers.above); ++frame) {
        next();
    }
    ASSERT_TRUE(layers.beneath && layers.above);
    // The square's two places, 10 to 21 by 10 to 20, and 4 pixels around, out to blocks of 8.
    EXPECT_EQ(layers.beneath->area, (PixelArea{0, 0, 32, 24}));
    EXPECT_EQ(layers.above->area, (PixelArea{0, 0, 32, 24}));
    const KeptLayers::Plan inside = next();
    EXPECT_EQ(inside.beneath.batches + inside.above.batches, 0U) << "what changes stays inside";

    // Gone from there to 60, 50, it changes beyond both: they are let go, and kept again once the frames have
    // drawn 400 pixels again beneath it, over where they changed lately, both places.
    policy.windowsRedrawnBeforeKeeping = 0.05;
    at = {60, 50};
    const KeptLayers::Plan away = next();
    EXPECT_EQ(away.beneath.batches + away.above.batches, 0U);
    EXPECT_EQ(layers.beneath, nullptr);
    EXPECT_EQ(layers.above, nullptr);
    std::vector<PixelArea> drawnOver;
    for (int frame = 0; frame < 4 * policy.framesOfReach; ++frame) {
        if (const KeptLayers::Plan plan = next(); plan.beneath.batches > 0) {
            drawnOver.push_back(plan.beneath.area);
        }
    }
    // Once a whole count of frames has changed only there, it is drawn again over that part alone.
    EXPECT_THAT(drawnOver, ElementsAre(PixelArea{0, 0, 80, 64}, PixelArea{56, 40, 24, 24}));

    // Gone to 5, 5, it reaches over more of the window than the policy lets a part: the picture kept again
    // holds all of it.
    policy.mostOfTheWindowInAPart = 0.5;
    at = {5, 5};
    for (int frame = 0; frame < 8 && (!layers.beneath || layers.beneath->area.x > 0); ++frame) {
        next();
    }
    ASSERT_NE(layers.beneath, nullptr);
    EXPECT_EQ(layers.beneath->area, (PixelArea{0, 0, 100, 80}));
}

// As the spin strip's opening draws over all the window, and its wheel then spins where the window has
// rested: the wheel's part is kept, not the window, unless the rest was too short to end the opening's reach.
TEST_F(Keeping, AChangeAfterTheWindowRestedIsKeptOverItsOwnPart) {
    policy.windowsRedrawnBeforeKeeping = 0;
    policy.keptMarginPixels = 4;
    policy.framesOfReach = 60;
    policy.stillFramesBeforeANewReach = 3;
    struct Case {
        int stillFrames;
        PixelArea kept;
    };
    for (const Case rest : {Case{3, {72, 56, 24, 24}}, Case{2, {0, 0, 100, 80}}}) {
        layers.forget();
        // The square jumps between two corners: each frame changes most of the window.
        for (int frame = 0; frame < 6; ++frame) {
            at = frame % 2 == 0 ? Vec2{5, 5} : Vec2{80, 60};
            next();
        }
        for (int frame = 0; frame < rest.stillFrames; ++frame) {
            layers.follow(last(), last(), {}, policy);
        }
        ASSERT_GT(framesUntilKept(8), 0);
        EXPECT_EQ(layers.beneath->area, rest.kept) << "after " << rest.stillFrames << " still frames";
    }
}

// A panel opaque from 20, 20 to 60, 60 in blocks of 10, in a picture of the part from 10 to 70 by 10 to 90.
TEST(FrameDamage, OnlyBlocksWhollyInsideAPictureOfAPartOfTheWindowCanBeOpaque) {
    damage::OpaqueBlocks above(Window.extent, 10, PixelArea{10, 10, 60, 70});
    for (int y = 10; y < 80; ++y) {
        std::vector<Color> row(60, Color{0, 0, 0, 0});
        for (int x = 20; x < 60 && y >= 20 && y < 60; ++x) {
            row[x - 10] = {0, 0, 0, Opaque};
        }
        above.see(y, row, 10);
    }
    EXPECT_TRUE(above.opaque(2, 2));
    EXPECT_TRUE(above.opaque(5, 5));
    EXPECT_FALSE(above.opaque(1, 1)) << "seen, and clear";
    EXPECT_FALSE(above.opaque(0, 3)) << "outside the picture";
    EXPECT_FALSE(above.opaque(7, 3)) << "outside the picture";
}

TEST(FramePresenter, FramesGoStraightIntoAWindowThatKeepsItsPixelsOnlyAfterAFewAndNeverWithAStencil) {
    using Into = FramePresenter::Into;
    const DrawingPolicy policy{.framesBeforeStraight = 2};
    FramePresenter presenter;
    EXPECT_TRUE(presenter.startsStraight(false));
    EXPECT_FALSE(presenter.startsStraight(false)) << "only the first frame";
    EXPECT_TRUE(presenter.canvasBehind());
    const auto route = [&](bool changed, bool windowKeeps = true, bool stencil = false) {
        return presenter.route(false, changed, windowKeeps, stencil, policy).into;
    };
    EXPECT_EQ(route(false), Into::Nothing);
    EXPECT_TRUE(presenter.canvasBehind()) << "a still frame leaves the window with the picture";
    EXPECT_EQ(route(true), Into::WindowAreas) << "while the canvas is behind anyway";
    EXPECT_EQ(route(true, true, true), Into::CanvasWhole) << "a stencil needs the canvas, which is behind";
    EXPECT_FALSE(presenter.canvasBehind());
    EXPECT_EQ(route(true), Into::CanvasAreas);
    EXPECT_EQ(route(true), Into::CanvasAreas);
    EXPECT_EQ(route(false), Into::Nothing) << "counts no frame";
    EXPECT_EQ(route(true), Into::WindowAreas) << "the third in a row";
    EXPECT_TRUE(presenter.canvasBehind());
    EXPECT_EQ(route(true, false), Into::CanvasWhole) << "a window that stops keeping its pixels";
    EXPECT_EQ(route(true, false), Into::CanvasAreas);
    EXPECT_EQ(presenter.route(true, false, true, false, policy).into, Into::CanvasWhole) << "a new canvas";

    // A new viewport, and the frame after it, are shown whole.
    const Viewport moved{.x = 10, .extent = {100, 80}};
    for (const auto& [viewport, whole] :
         {std::pair{Window, false}, std::pair{Window, false}, std::pair{moved, true}, std::pair{moved, true},
          std::pair{moved, false}, std::pair{Window, true}}) {
        EXPECT_EQ(presenter.showsWhole(viewport), whole) << viewport.x;
    }

    presenter.forget();
    EXPECT_FALSE(presenter.showsWhole(moved)) << "the first frame's viewport is no move";
    EXPECT_FALSE(presenter.canvasBehind());
    EXPECT_FALSE(presenter.startsStraight(true)) << "the window may have no stencil";
    EXPECT_FALSE(presenter.startsStraight(false));
}

// What decides the level of mipmaps that the driver samples: the most texels that a pixel's step spans.
TEST(FrameRecord, AQuadrilateralSpansTheTexelsOfTheDirectionInWhichItIsShrunkMost) {
    const auto corner = [](Vec2 position, Vec2 point) { return FrameVertex{position, point, color::White}; };
    // A picture of 100 by 100 texels, its points at its corners unless a case says otherwise.
    const std::array<Vec2, 4> square{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    const struct {
        const char* what;
        std::array<Vec2, 4> positions;
        Vec2 pixelsPerUnit;
        float texels;
        std::array<Vec2, 4> points;
    } cases[] = {
        {"at its size", {Vec2{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {1, 1}, 1, square},
        {"turned a quarter of a right angle",
         {Vec2{0, 0}, {92.39f, 38.27f}, {54.12f, 130.66f}, {-38.27f, 92.39f}},
         {1, 1},
         1,
         square},
        {"at half its size", {Vec2{0, 0}, {50, 0}, {50, 50}, {0, 50}}, {1, 1}, 2, square},
        {"at its size in a world of two pixels a point",
         {Vec2{0, 0}, {50, 0}, {50, 50}, {0, 50}},
         {2, 2},
         1,
         square},
        {"squeezed across", {Vec2{0, 0}, {40, 0}, {40, 100}, {0, 100}}, {1, 1}, 2.5f, square},
        // Its sides are as long as at its size or longer, but a pixel's step across it spans more.
        {"slanted", {Vec2{0, 0}, {100, 0}, {150, 100}, {50, 100}}, {1, 1}, 1.2808f, square},
        // Corners 1 and 3 lie across the middle from each other, as in a radial progress's fan, and the
        // triangles 0 1 2 and 0 2 3 are drawn.
        {"a fan's quadrilateral",
         {Vec2{50, 50}, {100, 0}, {0, 0}, {0, 100}},
         {1, 1},
         1,
         {Vec2{0.5f, 0.5f}, {1, 0}, {0, 0}, {0, 1}}},
        {"of no area", {Vec2{0, 0}, {100, 0}, {100, 0}, {0, 0}}, {1, 1}, 0, square},
    };
    for (const auto& drawn : cases) {
        std::array<FrameVertex, 4> corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            corners[i] = corner(drawn.positions[i], drawn.points[i]);
        }
        EXPECT_NEAR(mostTexelsPerPixel(corners, {100, 100}, drawn.pixelsPerUnit), drawn.texels, 1e-3)
            << drawn.what;
    }
}

} // namespace
} // namespace stage
