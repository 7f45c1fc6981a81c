/*
 * Drives the desktop program from outside, with xdotool, SDL events and signals, and checks what
 * reaches the application. The main loop runs on the test's own thread, while a second thread acts
 * as the user. The application's callbacks turn each event into a short text and put it in a
 * queue, from which the user's side takes them one by one in order. A test must therefore read
 * every event it causes before it asks for the next thing, or it gets the older one.
 */
#include "platform/stage/app/Desktop.hpp"
#include "platform/stage/app/Engine.hpp"
#include "platform/stage/base/Log.hpp"
#include "platform/stage/input/Input.hpp"
#include "platform/stage/render/ColorLayer.hpp"
#include "platform/stage/render/Renderer.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "platform/stage/storage/SettingsStore.hpp"
#include "tests/support/stage/TempFolder.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <csignal>
#include <deque>
#include <thread>

namespace stage {
namespace {

/// Runs the main loop in a real window, while a second thread plays the user and reads what the game heard.
class RealWindow : public testing::Test, private Application, protected TextReceiver {
protected:
    /// `ending` must end the program, with `status`.
    void play(const std::vector<std::string>& options, const std::function<void()>& user,
              const std::function<void()>& ending = closeWindow, int status = EXIT_SUCCESS) {
        std::vector<std::string> arguments{"--data-dir", data.path()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        // The user waits for "launched" before doing anything. The thread is joined when `play`
        // returns, so what it captures by reference outlives it, and the queue is then free for
        // the test's own thread to read.
        const std::jthread thread([&] {
            if (next() == "launched") {
                user();
                ending();
            }
        });
        EXPECT_EQ(runOnDesktop(*this, {"Probe", "probe", data.path()}, arguments), status);
    }

    // SDL lets other threads push events, so the user's thread can ask the main loop to quit.
    static void closeWindow() {
        SDL_Event quit{SDL_QUIT};
        SDL_PushEvent(&quit);
    }

    /// `%1` in the command stands for the window.
    static void xdotool(const std::string& command) {
        EXPECT_EQ(std::system(("LC_ALL=C.UTF-8 xdotool search --name Probe " + command).c_str()), 0)
            << command;
    }

    // Takes the oldest event, at once if one is already queued. A missing event comes back as
    // "nothing" after 30 seconds, so that the expectation fails with a readable value and the test
    // does not hang.
    std::string next() {
        std::unique_lock lock(mutex_);
        if (!arrival_.wait_for(lock, std::chrono::seconds(30), [this] { return !heard_.empty(); })) {
            return "nothing";
        }
        std::string event = std::move(heard_.front());
        heard_.pop_front();
        return event;
    }

    // Called by the main loop while the user's thread may be waiting. There is one reader at a
    // time, so waking one is enough.
    void note(std::string event) {
        const std::scoped_lock lock(mutex_);
        heard_.push_back(std::move(event));
        arrival_.notify_one();
    }

    /// The size of the next frame, and the green of its top right pixel.
    std::string nextFrame() {
        // The request is posted, so the user's thread does not touch the renderer itself. The
        // answer comes through the same queue as the input, so earlier events must have been read
        // by then.
        Scheduler::post([this] {
            Renderer::current().readNextFrame([this](const Image& frame) {
                note(format("%dx%d %d", frame.width(), frame.height(), frame.at(frame.width() - 1, 0).g));
            });
        });
        return next();
    }

    // One folder for the whole test: what one `play` stores, the next one finds.
    support::TempFolder data;

private:
    // The scene is one green layer, so a green of 255 in a frame's corner shows that the picture
    // reaches it.
    bool onLaunch() override {
        Screen::current().setDesignResolution({480, 320}, FitPolicy::FixedHeight);
        auto* layer = make<ColorLayer>(color::Green);
        auto* finger = make<TouchListener>();
        const auto noting = [this](const char* phase) {
            // The listener is called long after `onLaunch` has returned, so `phase` is captured by
            // value; it points to a string literal.
            return [this, phase](const Touch& touch) {
                note(format("%s %.0f,%.0f", phase, touch.location.x, touch.location.y));
                return true;
            };
        };
        finger->began = noting("began");
        finger->moved = noting("moved");
        finger->ended = noting("ended");
        layer->addListener(finger);
        layer->addListener(make<KeyListener>([this](KeyEvent&) { note("back"); }));
        // Noted by a timer and not directly, so that the user starts only once the scene is shown
        // and the loop is running.
        layer->scheduleOnce("launched", 0.1f, [this] { note("launched"); });
        SceneManager::current().show(make<Scene>(layer));
        return true;
    }

    // Counts its own calls in the stored settings, where the count lasts beyond the run.
    void onBackground() override {
        auto& store = SettingsStore::current();
        store.setInt("saves", store.getInt("saves") + 1);
        note("background");
    }

    void onForeground() override { note("foreground"); }
    WindowAttributes windowAttributes() const override { return {.alpha = 8, .depth = 24}; }

    void onText(std::string_view utf8) override { note(std::string(utf8)); }
    void onEditKey(EditKey key) override { note(key == EditKey::Enter ? "enter" : "edit"); }
    void onKeyboardClosed() override { note("closed"); }
    bool keepsKeyboardAt(Vec2) const override { return false; }

    std::mutex mutex_;
    std::condition_variable arrival_;
    std::deque<std::string> heard_;
};

TEST_F(RealWindow, TheLeftButtonIsTheFingerAlsoAfterAResize) {
    play({"--size", "960x640"}, [&] {
        EXPECT_EQ(nextFrame(), "960x640 255");
        // The window is twice the design size and its y axis points down: 200,40 becomes 100 and
        // 320 - 20 = 300, and 300,600 becomes 150,20. The right click that comes first must leave
        // no event.
        xdotool("mousemove -w %1 20 20 click 3 mousemove -w %1 200 40 mousedown 1 mousemove -w %1 300 600 "
                "mouseup 1");
        EXPECT_EQ(next(), "began 100,300");
        EXPECT_EQ(next(), "moved 150,20");
        EXPECT_EQ(next(), "ended 150,20");

        // The first click falls on the bar beside the picture.
        xdotool("windowsize --sync %1 880 320 mousemove -w %1 100 20 click 1 mousemove -w %1 300 20 click 1");
        // The picture keeps its 480 by 320 in the middle of 880, with bars of 200 on both sides.
        // The second click, at 300,20, is thus at 100,300 in the picture.
        EXPECT_EQ(next(), "began 100,300");
        EXPECT_EQ(next(), "ended 100,300");
        EXPECT_EQ(nextFrame(), "480x320 255");
    });
}

TEST_F(RealWindow, EscapeIsTheOnlyKeyAndTypingReachesTheOpenKeyboard) {
    play({"--size", "480x320"}, [&] {
        // Without a window to send to, the keys go to the focused one as a real keyboard's do.
        const auto keys = [](const std::string& names) {
            xdotool("windowfocus --sync %1 key --window 0 --delay 200 " + names);
        };
        // With no keyboard open, the letter and Return must stay unheard, so the first event is
        // the one from Escape.
        keys("a Return Escape");
        EXPECT_EQ(next(), "back");

        Scheduler::post([this] { Input::current().openKeyboard(*this); });
        // The frames themselves do not matter here. Waiting for two of them gives the posted
        // request time to take effect before the keys are sent.
        nextFrame();
        nextFrame();
        // The first Escape only closes the keyboard; the second one, with the keyboard gone, is
        // the back key again.
        keys("b U1EC7 BackSpace Return Escape Escape");
        for (const char* expected : {"b", "ệ", "edit", "enter", "closed", "back"}) {
            EXPECT_EQ(next(), expected);
        }
    });
}

TEST_F(RealWindow, ItOpensAtThreeToTwoAndIsInTheBackgroundWhileOutOfSight) {
    play(
        {},
        [&] {
            // Without a size among the options the window picks its own, and 1377 / 918 is exactly
            // 1.5.
            EXPECT_EQ(nextFrame(), "1377x918 255");
            xdotool("windowunmap --sync %1");
            EXPECT_EQ(next(), "background");
            xdotool("windowmap --sync %1");
            EXPECT_EQ(next(), "foreground");
            // Leaves the window hidden, so that the signal has to end a program that is already in
            // the background, still with success.
            xdotool("windowunmap --sync %1");
            EXPECT_EQ(next(), "background");
        },
        [] { std::raise(SIGTERM); });
}

TEST_F(RealWindow, EveryWayOutSavesOnce) {
    const auto unable = [] { Scheduler::post([] { Engine::current().endUnable(); }); };
    const std::pair<std::function<void()>, int> endings[] = {{closeWindow, EXIT_SUCCESS},
                                                             {[] { std::raise(SIGINT); }, EXIT_SUCCESS},
                                                             {[] { std::raise(SIGTERM); }, EXIT_SUCCESS},
                                                             {[] { std::raise(SIGHUP); }, EXIT_SUCCESS},
                                                             {unable, EXIT_FAILURE}};
    // All five runs share the folder, so the stored count must grow by exactly one each time; a
    // way out that saved twice or not at all would break the row.
    int saves = 0;
    for (const auto& [ending, status] : endings) {
        play({"--size", "480x320"}, [] {}, ending, status);
        // Also empties the queue, so that "launched" is the first event of the next run.
        EXPECT_EQ(next(), "background");
        // A store opened anew on the folder shows what the finished run left there.
        EXPECT_EQ(SettingsStore(data.path()).getInt("saves"), ++saves);
    }
}

} // namespace
} // namespace stage
