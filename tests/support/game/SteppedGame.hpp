#pragma once

#include "Classes/App/GameApplication.hpp"
#include "platform/stage/base/WallClock.hpp"
#include "platform/stage/ui/Widget.hpp"
#include "tests/support/qo/JavaHost.hpp"
#include "tests/support/stage/LogCapture.hpp"
#include "tests/support/stage/SteppedEngine.hpp"
#include "tests/support/stage/TempFolder.hpp"

#include <map>

namespace support {

/// Window sizes in pixels.
namespace shape {
inline constexpr stage::Extent Tablet{853, 640};  ///< 4:3
inline constexpr stage::Extent Classic{960, 640}; ///< 3:2
inline constexpr stage::Extent Phone{1387, 640};  ///< 19.5:9
} // namespace shape

/// The real application on the real Java host, with the baked assets and a fresh data folder. Frames, the
/// wall clock and chance are all the caller's, so the same seed and the same calls play the same game.
///
/// What cannot be done, such as tapping a button that no finger could reach, throws `std::runtime_error`.
class SteppedGame : public SteppedEngine {
public:
    using Keys = std::map<std::string, std::string>;

    explicit SteppedGame(std::uint32_t seed = 1);
    ~SteppedGame() override;

    static void reseed(std::uint32_t seed);

    /// The folder of the assets as the build bakes them.
    static std::string bakedAssets();

    /// Writes to the store of a game that is not running.
    void store(const Keys& keys);

    /// What the store's file holds now, which is what a crash would leave.
    Keys committed() const;

    /// Calls the application's launch and returns at once, while the services are starting.
    void start();

    /// Starts, and runs until the scene after the launch scene has entered.
    void launch();

    /// Launches as a player who has been here before, and waits until the menu has slid in.
    void launchToMenu();

    /// As when the window is closed: by way of the background.
    void quit();

    /// Ends the game with no last word: only what it has committed is kept.
    void kill();

    /// Runs until no scene is fading.
    void finishFade();

    /// The topmost `T` of the running scene, shown or not, with this name if one is given. Null for none.
    template <class T = stage::Node>
    static T* find(std::string_view name = {}) {
        return dynamic_cast<T*>(topmost([name](stage::Node& node) {
            return dynamic_cast<T*>(&node) != nullptr && (name.empty() || node.name() == name);
        }));
    }

    /// A place on the screen where a finger would press this widget and nothing above it, if there is one.
    static std::optional<stage::Vec2> reach(const stage::Widget& widget);

    /// The topmost widget of this name that is within reach. Null for none.
    static stage::Widget* reachable(std::string_view name);

    /// As a player does, these first wait for the widget to have come in, as far as its taps go: the
    /// place of the tap is where it then is. `tap(stage::Vec2)` taps at once.
    using SteppedEngine::tap;
    void tap(std::string_view name);
    void tap(const stage::Widget& widget);

    /// Every text that is shown, in drawing order.
    static std::vector<std::string> shownTexts();
    static bool shows(std::string_view text);

    /// Removes and returns the assertion reports and the reports of bad assets.
    LogCapture::Lines takeReports();

    LogCapture log{stage::LogLevel::Warn};
    JavaHost host;
    TempFolder data;

    // Read by `start`.
    stage::Extent window = shape::Classic;
    std::string deviceLanguage = "en";
    std::string assetRoot = bakedAssets();

    /// Moves on with every frame. Add to it to let days pass.
    stage::WallClock::TimePoint now;

protected:
    void beforeFrame(float seconds) override;

private:
    static stage::Node* topmost(const std::function<bool(stage::Node&)>& matches);
    void awaitTaps(const std::function<bool()>& takesTaps);
    void stop();

    GameApplication application_;
};

} // namespace support
