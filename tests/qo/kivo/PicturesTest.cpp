/*
 * Draws small pictures through the engine fixture and compares the resulting pixels, for
 * colour-shifted sprites and buttons, blur programs, screen captures and downloaded textures. The
 * fixture writes one flat picture into the asset folder; most tests load it by name, put a node at
 * a common point and read the colour there. Several tests recreate the renderer or restart the
 * engine midway, so what was drawn before has to come out the same afterwards. Captures and
 * downloads answer through callbacks, so those tests step the engine before they look at a result.
 */
#include "platform/stage/render/ColorLayer.hpp"
#include "platform/stage/render/ProgramCache.hpp"
#include "platform/stage/storage/FileSystem.hpp"
#include "qo/kivo/BlurPrograms.hpp"
#include "qo/kivo/ButtonEx.hpp"
#include "qo/kivo/Captures.hpp"
#include "qo/kivo/ImageFilters.hpp"
#include "tests/support/stage/LoopbackServer.hpp"
#include "tests/support/stage/StageFixture.hpp"

#include <thread>

namespace qo {
namespace {

using detail::ButtonEx;
using stage::Color;
using stage::Image;
using stage::Vec2;
using testing::ElementsAre;

constexpr Color Rust{200, 100, 50};
// Rust with its saturation removed. The plain mean would be (200 + 100 + 50) / 3 = 117, so the
// channels do not count equally.
constexpr Color RustInGrey{127, 127, 127};
constexpr Vec2 Place{100, 100};

struct Pictures : support::StageFixture {
    // A sprite is centred on its position, so at Place this picture covers 80 to 120 on both axes
    // and the sampled point lies well away from its edges.
    Pictures() { Image({40, 40}, Rust).savePng(assets.path() / "rust.png"); }

    template <class T>
    static T* place(T* node) {
        node->setPosition(Place);
        return add(node);
    }

    /// A white square of 20 points on black, with its corner at `Place`.
    static void addSquare() {
        place(stage::make<stage::ColorLayer>(stage::color::White))->setContentSize({20, 20});
    }

    static ButtonEx* addButton() {
        return place(ButtonEx::create("rust.png", "", "", ButtonEx::TextureKind::File));
    }
};

TEST_F(Pictures, TheColourMatrixShiftsEveryPixelAlsoAfterTheRendererIsRecreated) {
    // Brightness comes first and is a share of 255: 0.2 adds 51, so 200 becomes 251. Contrast then
    // scales the distance from mid grey: 127.5 + (251 - 127.5) * 0.5 = 189. Swapping the two steps
    // would give 215 instead. Half a turn of hue mirrors a channel about the grey of 127: 2 * 127
    // - 200 = 54.
    const struct {
        float hue, saturation, brightness, contrast;
        Color expected;
    } cases[] = {{0, 1, 0, 1, Rust},
                 {360, 1, 0, 1, Rust},
                 {0, 0, 0, 1, RustInGrey},
                 {90, 0, 0, 1, RustInGrey},
                 {0, 1, 0.2f, 1, {251, 151, 101}},
                 {0, 1, 0.2f, 0.5f, {189, 139, 114}},
                 {180, 1, 0, 1, {54, 154, 204}}};
    auto* sprite = place(SpriteWithHsv::create("rust.png"));
    // The first row expects plain Rust, so this grey material must give way once the sprite's own
    // colour values are applied.
    sprite->setMaterial(&stage::ProgramCache::current().greyScale());
    for (const auto& [hue, saturation, brightness, contrast, expected] : cases) {
        sprite->setHue(hue);
        sprite->setSaturation(saturation);
        sprite->setBrightness(brightness);
        sprite->setContrast(contrast);
        EXPECT_THAT(colorAt(Place), isNear(expected)) << hue << ' ' << saturation << ' ' << contrast;
    }
    // The last row already left the contrast at 1 and has been drawn, so the matrix has nothing to
    // bring up to date and updateMatrix reports false.
    sprite->setContrast(1);
    EXPECT_FALSE(sprite->updateMatrix());

    engine().recreateRenderer();
    // The values of the last row, a hue of 180, still apply although none of the setters is called
    // again.
    EXPECT_THAT(colorAt(Place), isNear({54, 154, 204}));
}

// The program's arithmetic costs every pixel, so a matrix that changes nothing is not drawn through: such a
// sprite then shares a draw call with plain ones of its picture.
TEST_F(Pictures, AColourMatrixThatChangesNothingDrawsAsAPlainSprite) {
    add(stage::Sprite::ofFile("rust.png"))->setPosition({20, 20});
    auto* sprite = place(SpriteWithHsv::create("rust.png"));
    const auto drawCalls = [&] {
        // Called for the frame it draws, so that the count below belongs to the current state; the
        // colour itself is dropped.
        colorAt(Place);
        return stage::Renderer::current().drawCalls();
    };
    EXPECT_EQ(drawCalls(), 1);
    sprite->setSaturation(0);
    // The shifted sprite now needs another program than its plain neighbour, so the two can no
    // longer share one call.
    EXPECT_EQ(drawCalls(), 2);
    EXPECT_THAT(colorAt(Place), isNear(RustInGrey));
    sprite->setSaturation(1);
    EXPECT_EQ(drawCalls(), 1);
    EXPECT_THAT(colorAt(Place), isNear(Rust));
}

TEST_F(Pictures, TheColourProgramOutlivesItsEngineAndServesTheNext) {
    // Adds a fresh button on every call, because the second call runs on a restarted engine. A
    // program kept from the first engine and used unchanged would fail there.
    const auto drawsInGrey = [&] {
        addButton()->setEnabled(false);
        EXPECT_THAT(colorAt(Place), isNear(RustInGrey));
        engine().recreateRenderer();
        EXPECT_THAT(colorAt(Place), isNear(RustInGrey));
    };
    drawsInGrey();
    restartEngine();
    drawsInGrey();
}

TEST_F(Pictures, EachSpriteHasItsOwnMatrixAndKeepsItsAlpha) {
    Image({40, 40}, Rust.withAlpha(128)).savePng(assets.path() / "veil.png");
    // Without contrast every channel falls to mid grey, 127.5. The alpha of 128 then lays about
    // half of it over the black background: 127.5 * 128 / 255 = 64.
    place(Scale9SpriteWithHsv::create("veil.png"))->setContrast(0);
    // Has no position set, so it covers the point (5, 5) but not Place. If the matrix were shared,
    // the contrast of 0 given to the other sprite would turn this one grey too.
    add(SpriteWithHsv::create("rust.png"));

    EXPECT_THAT(colorAt(Place), isNear({64, 64, 64}));
    EXPECT_THAT(colorAt({5, 5}), isNear(Rust));
    EXPECT_EQ(SpriteWithHsv::createWithSpriteFrameName("missing"), nullptr);
}

TEST_F(Pictures, AButtonIsGreyWhileDisabledAndThenHasItsSaturationBack) {
    ButtonEx* button = addButton();
    button->setEnabled(false);
    // Set while the button is disabled: the value is remembered but must not show until the button
    // is enabled again.
    button->setSaturation(0.5f);
    EXPECT_THAT(colorAt(Place), isNear(RustInGrey));
    engine().recreateRenderer();
    button->setEnabled(true);
    // Halfway between grey and Rust: 127 + (200 - 127) * 0.5 = 163 for red.
    EXPECT_THAT(colorAt(Place), isNear({163, 113, 88}));
}

TEST_F(Pictures, AButtonZoomsItsChildrenAndReportsOnlyRealMoves) {
    ButtonEx* button = addButton();
    button->setAnimatesPress(true);
    button->setZoomingDuration(0.2f);
    auto* badge = stage::make<stage::Node>();
    badge->setName("badge");
    button->addChild(badge);
    std::vector<Vec2> moves;
    button->setTouchMovedCallback([&](const stage::Touch& touch) { moves.push_back(touch.delta()); });

    press(Place);
    // Stops halfway through the zoom of 0.2 seconds, where the scale is 1.05. The badge has no
    // scale of its own, so its world transform shows what it inherits from the button.
    advance(0.1f - Frame);
    EXPECT_NEAR(badge->toWorldTransform().xAxis.x, 1.05f, 1e-3);
    // The finger stays where it was pressed, so this must not reach the callback. The next slide
    // moves by 2 and is reported; lifting at another point is not reported as a move either.
    slide(Place);
    slide(Place + Vec2{2, 0});
    lift(Place);
    advance(0.3f);

    // Compared exactly: after more than the whole duration the scale has to land on 1, without a
    // rounding error left over from the animation.
    EXPECT_EQ(badge->toWorldTransform().xAxis.x, 1);
    EXPECT_THAT(moves, ElementsAre(Vec2{2, 0}));
    EXPECT_EQ(button->child("badge"), badge);
    EXPECT_EQ(dynamic_cast<ButtonEx&>(*button->clone()).getZoomingDuration(), 0.2f);
}

TEST_F(Pictures, AButtonThatItsClickRemovesComesBackUnzoomed) {
    // The reference keeps the button alive once its own click has taken it out of the scene, so it
    // can be added again below.
    const stage::Ref<ButtonEx> button = addButton();
    button->setAnimatesPress(true);
    button->setClickCallback(&stage::Node::removeFromParent);
    press(Place);
    // Lets the press zoom get under way, so that there is a scale to undo when the removal
    // interrupts it.
    advance(0.1f);
    lift(Place);

    add(button.get());
    advance(0.1f);

    EXPECT_EQ(button->getContainer().scale(), (Vec2{1, 1}));
}

TEST_F(Pictures, ABlurProgramSpreadsAPixelAlongItsAxisByGauss) {
    Image dot({16, 16}, stage::color::Black);
    // Image rows count from the top and the scene's y from the bottom. The sprite spans 92 to 108,
    // so column 8 starts at x = 100 and row 7 ends 16 - 8 = 8 points above the lower edge, at y =
    // 100: the white pixel lies at Place.
    dot.at(8, 7) = stage::color::White;
    stage::Sprite* sprite = place(createSpriteFromImage(dot));
    const auto greysAlong = [&](Vec2 axis) {
        const Image shot = screenshot();
        std::vector<double> greys;
        // One step back checks the symmetry, and step 3 lies just beyond the radius of 2.
        for (const float step : {-1, 0, 1, 2, 3}) {
            greys.push_back(pixel(shot, Place + axis * step).r);
        }
        return greys;
    };
    // Gaussian weights for a deviation of 1, scaled so that the five taps add up to one: 0.403,
    // 0.244 and 0.054 of 255. The greys sum to 103 + 2 * 62 + 2 * 14 = 255, so no light is lost.
    const auto areGaussian = testing::Pointwise(testing::DoubleNear(3), {62, 103, 62, 14, 0});

    // Linear sampling is another way to fetch the same taps, so both modes must give the same
    // greys.
    for (const bool linearSampling : {false, true}) {
        sprite->setMaterial(
            stage::make<stage::Material>(*createHorizontalBlurProgram(16, 2, linearSampling, 1)));
        EXPECT_THAT(greysAlong({1, 0}), areGaussian);
        sprite->setMaterial(
            stage::make<stage::Material>(*createVerticalBlurProgram(16, 2, linearSampling, 1)));
        engine().recreateRenderer();
        EXPECT_THAT(greysAlong({0, 1}), areGaussian);
    }
    // The cache key is made of the arguments, with the sampling flag as 1 and the last number
    // printed with six decimals. Programs that differ in one of them therefore do not replace each
    // other.
    EXPECT_NE(stage::ProgramCache::current().find("qo_vertical_blur_16_2_1_1.000000"), nullptr);
}

TEST_F(Pictures, TheTentBlurWeighsNeighboursByDistanceAndKeepsFlatAreas) {
    Image dot({7, 5}, stage::color::Black);
    dot.at(3, 2).r = 160;
    image::tentBlur1D(dot, 1, 1);

    EXPECT_EQ(dot.extent(), (stage::Extent{7, 5}));
    // The weights along a line are 1/4, 1/2, 1/4, applied across and then down: the centre keeps
    // 160 / 4 = 40, a direct neighbour gets 160 / 8 = 20, a diagonal one 160 / 16 = 10.
    EXPECT_THAT((std::vector{dot.at(3, 2).r, dot.at(4, 2).r, dot.at(3, 1).r, dot.at(2, 3).r, dot.at(5, 2).r}),
                ElementsAre(40, 20, 20, 10, 0));
    // The blur now reaches past the border of an image 7 pixels wide. The opaque corner must stay
    // at 255, so the weights that fall outside may not darken it.
    image::tentBlur1D(dot, 9, 3);
    EXPECT_EQ(dot.at(0, 0).a, 255);
}

TEST_F(Pictures, CapturesShowTheSceneUpright) {
    addSquare();
    std::vector<Image> captures;
    const auto keep = [&](const Image& capture) { captures.push_back(capture); };
    captureScreenInPixels(keep);
    // Asked for while the first request is still waiting for its frame; one capture is expected
    // from the two.
    captureScreenInPixels(keep);
    engine().draw();
    step();
    ASSERT_EQ(captures.size(), 1u);
    // Captures have their first row at the top: 320 - 210 = 110, which is inside the square that
    // spans 100 to 120.
    EXPECT_THAT(captures[0].at(110, 210), isNear(stage::color::White));

    const Image half = captureScreenInPoints(0.5f);
    EXPECT_EQ(half.extent(), (stage::Extent{240, 160}));
    EXPECT_EQ(half.at(55, 105), stage::color::White);
    // The square mirrored top to bottom would lie here. The alpha of 0 shows that empty scene
    // stays transparent in this capture.
    EXPECT_EQ(half.at(55, 55).a, 0);

    // Taken before the scene is emptied, then shown centred on the screen of 480 by 320, so its
    // pixels fall back on the points they came from.
    stage::Sprite* blurred = captureBlurredScreenInPoints(1, 4, 1);
    scene().removeAllChildren();
    add(blurred)->setPosition({240, 160});
    EXPECT_THAT(colorAt({110, 110}), isNear(stage::color::White));
    // One point outside the square's edge: some white has bled over, but less than inside.
    EXPECT_THAT(colorAt({99, 110}).r, testing::AllOf(testing::Gt(10), testing::Lt(150)));
}

TEST_F(Pictures, ADownloadIsCachedAndWhatIsNoPictureGivesNothing) {
    using Server = support::LoopbackServer;
    const std::string png = stage::FileSystem::current().readText("rust.png");
    // The answer with status 410 carries a valid picture, so only its status can reject it. The
    // GIF ends after its signature, and the last body is too short to hold one.
    const Server server({{"/rust", Server::answer(200, png)},
                         {"/gone", Server::answer(410, png)},
                         {"/gif", Server::answer(200, "GIF89a")},
                         {"/short", Server::answer(200, "ab")}});
    const auto download = [&](const char* path) {
        // The optional tells a callback that has not run yet from one that delivered null; a bare
        // pointer would keep the loop waiting for ever on a failed download.
        std::optional<stage::Texture*> result;
        downloadImage(server.url(path), [&](stage::Texture* texture) { result = texture; });
        for (; !result; step()) {
            std::this_thread::yield();
        }
        return *result;
    };

    const stage::Texture* texture = download("/rust");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->extent(), (stage::Extent{40, 40}));
    EXPECT_EQ(download("/rust"), texture);
    // The second call found the texture in the cache and sent no request.
    EXPECT_EQ(server.requestCount(), 1);
    for (const char* path : {"/gone", "/gif", "/short"}) {
        EXPECT_EQ(download(path), nullptr) << path;
    }
}

TEST_F(Pictures, DownloadsThatOverlapShareOneTexture) {
    using Server = support::LoopbackServer;
    const Server server({{"/rust", Server::answer(200, stage::FileSystem::current().readText("rust.png"))}});
    // Holding references keeps the first texture alive; otherwise its address could be used again
    // and the comparison below would prove nothing.
    std::vector<stage::Ref<stage::Texture>> textures;
    const auto keep = [&](stage::Texture* texture) { textures.emplace_back(texture); };
    downloadImage(server.url("/rust"), keep);
    downloadImage(server.url("/rust"), keep);
    for (; textures.size() < 2; step()) {
        std::this_thread::yield();
    }

    ASSERT_NE(textures[0].get(), nullptr);
    EXPECT_EQ(textures[0].get(), textures[1].get());
}

} // namespace
} // namespace qo
