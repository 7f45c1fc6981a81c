#include "platform/stage/action/Actions.hpp"
#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "tests/support/stage/SteppedEngine.hpp"
#include "tests/support/stage/TempFolder.hpp"

#include <benchmark/benchmark.h>

#include <functional>
#include <random>

namespace stage {
namespace {

/// An engine at 4 pixels to the point, in a window of the given size, that shows the scene that `build`
/// makes.
class BenchScene : public support::SteppedEngine, private Application {
public:
    BenchScene(Extent window, std::function<Scene*()> build) : build_(std::move(build)) {
        startEngine(*this, folder_.path(), folder_.path(), window);
        engine().launch();
        step();
    }

    ~BenchScene() override { stopEngine(); }

private:
    bool onLaunch() override {
        Screen::current().setDesignResolution({480, 320}, FitPolicy::FixedHeight);
        Screen::current().setContentScale(4);
        SceneManager::current().show(build_());
        return true;
    }

    support::TempFolder folder_;
    std::function<Scene*()> build_;
};

Sprite* spriteOf(Extent pixels, Color color) {
    return make<Sprite>(make<SpriteFrame>(*make<Texture>(Image(pixels, color))));
}

/// Card-sized sprites of one sheet, each moved by an action, over a background.
Scene* spriteField(std::int64_t sprites) {
    constexpr int FramesAcross = 13;
    constexpr Size FramePixels{152, 208};
    auto* background = spriteOf({2772, 1280}, color::Green);
    background->setPosition(visibleSize().center());
    auto* root = make<Scene>(background);

    Texture& sheet = *make<Texture>(Image({2048, 2048}, color::White.withAlpha(200)));
    std::minstd_rand random;
    std::uniform_real_distribution<float> fraction;
    for (std::int64_t i = 0; i < sprites; ++i) {
        const Vec2 corner{static_cast<float>(i % FramesAcross) * FramePixels.width, 0};
        auto* sprite = make<Sprite>(make<SpriteFrame>(sheet, Rect{corner, FramePixels}));
        sprite->setPosition(visibleSize().at({fraction(random), fraction(random)}));
        sprite->setRotation(360 * fraction(random));
        sprite->runAction(act::moveBy(1e5f, {20, 20}));
        root->addChild(sprite);
    }
    return root;
}

class SpriteField : public BenchScene {
public:
    SpriteField(std::int64_t sprites, Extent window)
        : BenchScene(window, [sprites] { return spriteField(sprites); }) {}
};

/// The engine thread's work for a frame, with the comparison against the last frame. The view is far from
/// the sprites, so that nothing is in sight, and nothing is sent to the driver.
void frameBeforeRasterising(benchmark::State& state) {
    SpriteField field(state.range(0), {480, 320});
    Renderer& renderer = Renderer::current();
    const auto frame = [&] {
        field.step();
        renderer.drawFrame({.extent = {480, 320}}, {{1e4f, 1e4f}, visibleSize()},
                           [&] { field.scene().visit(renderer, {}); });
    };
    frame();
    for ([[maybe_unused]] auto round : state) {
        frame();
    }
    state.counters["draw calls"] = renderer.drawCalls();
}

void frameWithoutDrawing(benchmark::State& state) {
    SpriteField field(state.range(0), {480, 320});
    for ([[maybe_unused]] auto round : state) {
        field.step();
    }
}

/// About as much as a full table, in a window of the given width and height. Reading the pixels back makes
/// the rasteriser finish, and is counted too.
void frameToPixels(benchmark::State& state) {
    SpriteField field(80, {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    field.screenshot();
    for ([[maybe_unused]] auto round : state) {
        field.step();
        benchmark::DoNotOptimize(field.screenshot());
    }
}

/// Like the menu: a large background and still panels, with a little that moves in front of them; or, like a
/// popup over the menu, with a dimming layer and a panel over all of them.
Scene* stillLayers(bool covered) {
    constexpr int Panels = 4;
    auto* background = spriteOf({2240, 1000}, color::Green);
    background->setPosition(visibleSize().center());
    background->setScale(1.3f);
    auto* root = make<Scene>(background);
    const auto addPanel = [&](Color color) {
        auto* panel = spriteOf({960, 640}, color);
        panel->setPosition(visibleSize().at({0.5f, 0.5f}));
        root->addChild(panel);
    };
    for (int i = 0; i < Panels; ++i) {
        addPanel(color::White.withAlpha(60));
    }
    for (const Vec2 place : {Vec2{0.5f, 0.75f}, Vec2{0.5f, 0.4f}}) {
        auto* moving = spriteOf({600, 300}, color::Red.withAlpha(200));
        moving->setPosition(visibleSize().at(place));
        moving->runAction(act::forever(act::rotateBy(4, 360)));
        root->addChild(moving);
    }
    if (covered) {
        addPanel(color::Black.withAlpha(150));
        addPanel(color::White.withAlpha(230));
    }
    return root;
}

/// A frame in which only the moving parts are drawn again, over the still ones and under those that cover
/// them, into a window that keeps its pixels. The CPU is the whole process's, the rasteriser's threads too.
void frameAmongStillLayers(benchmark::State& state, bool covered) {
    const Extent window{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    BenchScene field(window, [covered] { return stillLayers(covered); });
    Renderer& renderer = Renderer::current();
    const auto frame = [&] {
        field.step();
        renderer.drawFrame(
            {.extent = window}, {{}, visibleSize()}, [&] { field.scene().visit(renderer, {}); }, true);
        renderer.finish(); // Nothing is presented here.
    };
    frame();
    for ([[maybe_unused]] auto round : state) {
        frame();
    }
}

void frameOverStillLayers(benchmark::State& state) {
    frameAmongStillLayers(state, false);
}

void frameUnderStillLayers(benchmark::State& state) {
    frameAmongStillLayers(state, true);
}

BENCHMARK(frameBeforeRasterising)->Arg(200)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(frameWithoutDrawing)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(frameToPixels)->Args({720, 480})->Args({1920, 1080})->UseRealTime()->Unit(benchmark::kMillisecond);
void windowsOfTheMenu(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({960, 640})
        ->Args({1920, 1080})
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(frameOverStillLayers)->Apply(windowsOfTheMenu);
BENCHMARK(frameUnderStillLayers)->Apply(windowsOfTheMenu);

} // namespace
} // namespace stage
