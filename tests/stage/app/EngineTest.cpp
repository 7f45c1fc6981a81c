/*
 * Drives a whole engine step by step and checks the order of work within a frame, what pausing,
 * stopping, the background and the end hold back, and that a second engine can follow the first.
 * EngineLife is both the fixture and the application that the engine calls. Callbacks made by
 * note() append to one list, and takeEvents() empties it, so each expectation sees just what
 * happened since the one before.
 */
#include "platform/stage/audio/Audio.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "platform/stage/storage/SettingsFile.hpp"
#include "platform/stage/storage/SettingsStore.hpp"
#include "tests/support/stage/StageFixture.hpp"

#include <unistd.h>

#include <cstring>
#include <fstream>

namespace stage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The second field of statm is the resident size in pages: 25600 pages of 4096 bytes give 100. An
// unreadable file gives 0.
double residentMegabytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

class EngineLife : public testing::Test, public support::SteppedEngine, public Application {
protected:
    EngineLife() { start(); }
    // Stops the engine while the folder and the event list still exist. The base classes are
    // destroyed after them, and by then onBackground() would no longer reach this class.
    ~EngineLife() override { stopEngine(); }

    // Also called after stopEngine(), for a second engine over the same folder. The step puts the
    // first frame behind every test.
    void start() {
        startEngine(*this, folder.path(), folder.path(), {480, 320});
        engine().launch();
        step();
    }

    bool onLaunch() override {
        SceneManager::current().show(make<Scene>());
        return true;
    }

    // Sets a value without asking for a save, so finding it on disk shows that entering the
    // background writes the settings, and does so after this call.
    void onBackground() override {
        events.emplace_back("background");
        SettingsStore::current().setText("saved", "yes");
    }

    void onForeground() override { events.emplace_back("foreground"); }

    // Takes whatever arguments it is called with, so one helper serves timers, input, drawing and
    // touches. It keeps the pointer and not a copy, so pass literals.
    auto note(const char* event) {
        return [this, event](auto&&...) { events.emplace_back(event); };
    }

    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }
    SettingsFile::Entries onDisk() const { return SettingsFile(folder.path() / "settings.db").read(); }

    support::TempFolder folder;
    std::vector<std::string> events;
};

TEST_F(EngineLife, AFrameRunsPostedFunctionsThenInputThenTimersThenDrawsAndReleasesThePool) {
    // Both functions start out as empty lambdas, since calling an unset std::function throws and
    // each witness below is given only one of them.
    struct Witness : Node {
        std::function<void()> drawn = [] {};
        std::function<void()> destroyed = [] {};
        ~Witness() override { destroyed(); }
        void draw(Renderer&, const DrawState&) override { drawn(); }
    };
    auto* shown = make<Witness>();
    shown->drawn = note("draw");
    scene().addChild(shown);
    // Never added to the scene, so nothing but the pool keeps it, and its destruction marks the
    // pool's release.
    make<Witness>()->destroyed = note("pool");
    // Set up in the reverse of the expected order, so that the order seen is the frame's own.
    scene().schedule("tick", Timing::everyFrame(), note("timer"));
    engine().queueInput(note("input"));
    Scheduler::post(note("posted"));

    engine().runFrame(Frame);
    EXPECT_THAT(takeEvents(), ElementsAre("posted", "input", "timer", "draw", "pool"));
    // The posted function and the input ran once and are gone. step() brings no draw, though the
    // first witness is still shown.
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("timer"));
}

TEST_F(EngineLife, APauseHoldsTimeAndStoppedAnimationHoldsEverything) {
    scene().schedule("tick", Timing::everyFrame(), note("timer"));
    engine().pause();
    Scheduler::post(note("posted"));
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("posted"));

    engine().resume();
    engine().stopAnimation();
    Scheduler::post(note("posted"));
    // The posted function is held and not lost: it comes out below, once animation starts again.
    step();
    EXPECT_THAT(takeEvents(), IsEmpty());

    engine().startAnimation();
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("posted", "timer"));
}

TEST_F(EngineLife, TheBackgroundCancelsTheTouchSavesAndIsStillAndSilent) {
    folder.write("hum.mp3", "");
    Audio::current().playEffect("hum.mp3", {.loop = true});
    auto* listener = make<TouchListener>();
    listener->began = [](const Touch&) { return true; };
    listener->cancelled = note("cancelled");
    scene().addListener(listener);
    press({10, 10});
    scene().schedule("tick", Timing::everyFrame(), note("timer"));

    engine().enterBackground();
    // The second call must change nothing, here as with the foreground below. The input queued
    // meanwhile is dropped: it is not seen after the return either.
    engine().enterBackground();
    engine().queueInput(note("input"));
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("cancelled", "background"));
    EXPECT_TRUE(onDisk().contains("saved"));
    EXPECT_THAT(speaker().looping(), IsEmpty());

    engine().enterForeground();
    engine().enterForeground();
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("foreground", "timer"));
    EXPECT_THAT(speaker().looping(), ElementsAre("hum.mp3"));
}

TEST_F(EngineLife, TheEndFinishesTheFrameAndGoesThroughTheBackgroundForGood) {
    // Ends the engine in the middle of a frame, whose timer still has to run.
    engine().queueInput([this] { engine().end(); });
    scene().schedule("tick", Timing::everyFrame(), note("timer"));
    step();
    // Must have no effect after the end: neither "foreground" nor a second "timer" may follow.
    engine().enterForeground();
    step();
    EXPECT_TRUE(engine().hasEnded());
    EXPECT_THAT(takeEvents(), ElementsAre("timer", "background"));
    EXPECT_TRUE(onDisk().contains("saved"));
}

TEST_F(EngineLife, ASecondEngineInTheSameProcessDrawsWhatOutlivedTheFirst) {
    // Held across both engines, so the second has to draw a texture made during the first.
    const Ref<SpriteFrame> frame = make<SpriteFrame>(*make<Texture>(Image({8, 8}, color::Red)));
    for (int life = 0; life < 2; ++life) {
        scene().addChild(make<Sprite>(frame));
        EXPECT_EQ(colorAt({1, 1}), color::Red);
        stopEngine();
        start();
    }
}

// What the driver and the decoders free as a screen comes in lies among blocks that stay, and would add to
// what the next screen frees a fraction of a second later: a frame that uploads gives it back at once.
TEST_F(EngineLife, AFrameThatUploadsAPictureGivesBackTheMemoryFreedBeforeIt) {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "the sanitizers' allocators keep what is freed";
#endif
    const auto addPicture = [&] {
        scene().addChild(make<Sprite>(make<SpriteFrame>(*make<Texture>(Image({8, 8}, color::Red)))));
    };
    addPicture(); // So that what the driver builds for its first picture is built before.
    engine().runFrame(Frame);
    constexpr std::size_t Block = 64 << 10; // Too small to be mapped apart: it is taken from the heap.
    // 32 MB in all. A plain frame may give back less than 8 of them, a frame that uploads must
    // give back more than 24.
    constexpr int Blocks = 512;
    std::vector<std::unique_ptr<char[]>> freed;
    for (int i = 0; i < Blocks; ++i) {
        freed.push_back(std::make_unique<char[]>(Block));
        // Pages that were never written would not count as resident.
        std::memset(freed.back().get(), 1, Block);
    }
    const auto above = std::make_unique<char[]>(Block); // So that the heap cannot simply be cut short.
    freed.clear();
    const double before = residentMegabytes();

    engine().runFrame(Frame);
    EXPECT_GT(residentMegabytes(), before - 8)
        << "a frame that uploads nothing leaves it for the next second";

    addPicture();
    engine().runFrame(Frame);
    EXPECT_LT(residentMegabytes(), before - 24);
}

} // namespace
} // namespace stage
