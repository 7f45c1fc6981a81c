/*
 * Runs the application frame by frame and lets a test look at it and tap it. The constructor puts
 * the wall clock and chance in the caller's hands, and `beforeFrame` moves that clock on and waits
 * for other threads before each frame. Lookups by name, type or text share one walk through the
 * running scene in drawing order. Taps on widgets go through `reach`, which looks for a point
 * where the widget is on top. `store` and `committed` open the settings file themselves, apart
 * from the running game.
 */
#include "tests/support/game/SteppedGame.hpp"

#include "Classes/App/LauchScene.hpp"
#include "Classes/Game/Common/Taps.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "platform/stage/storage/SettingsStore.hpp"
#include "platform/stage/system/Device.hpp"
#include "platform/stage/text/Textual.hpp"
#include "rules/core/Random.hpp"
#include "tests/support/game/TablePlayer.hpp"

#include <sqlite3.h>

#include <random>

namespace support {
namespace {

using stage::Node;
using stage::Vec2;
using stage::Widget;

void require(bool holds, const std::string& complaint) {
    if (!holds) {
        throw std::runtime_error(complaint);
    }
}

void forEachNode(const std::function<void(Node&)>& function) {
    if (stage::Scene* scene = stage::SceneManager::current().runningScene()) {
        scene->forEachInDrawOrder(function);
    }
}

} // namespace

SteppedGame::SteppedGame(std::uint32_t seed) {
    using namespace std::chrono;
    now = sys_days(2027y / March / 1) + 12h;
    // The source reads `now` at each call, so a test that adds to `now` is seen at once. It holds
    // `this`, which is why the destructor has to replace it.
    stage::WallClock::setSource([this] { return now; });
    reseed(seed);
}

SteppedGame::~SteppedGame() {
    // The engine stops while both sources are still in place, and the clock's source goes before
    // the member it reads.
    stop();
    engine::core::Random::setSource({});
    stage::WallClock::setSource({});
}

void SteppedGame::reseed(std::uint32_t seed) {
    // The generator lives inside the closure and keeps its state from call to call. Reseeding with
    // the same number therefore starts the same sequence from its beginning.
    engine::core::Random::setSource([generator = std::mt19937(seed)]() mutable { return generator(); });
}

void SteppedGame::store(const Keys& keys) {
    stage::SettingsStore settings(data.path());
    for (const auto& [key, text] : keys) {
        settings.setText(key, text);
    }
}

// A connection of its own sees no transaction that is still open elsewhere. If there is no file
// yet, as in a fresh folder, the read-only open fails, the query yields no rows and the map is
// empty. SQLite may hand out a handle even then, so it is closed in either case.
SteppedGame::Keys SteppedGame::committed() const {
    sqlite3* opened = nullptr;
    sqlite3_open_v2((data.path() / "settings.db").c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, &sqlite3_close);
    Keys keys;
    // Captures nothing, so that it converts to SQLite's plain function pointer; the map comes in
    // through the first argument. Any result but 0 would break off the query.
    const auto addRow = [](void* all, int, char** row, char**) {
        static_cast<Keys*>(all)->emplace(row[0], row[1]);
        return 0;
    };
    sqlite3_exec(opened, "SELECT key, value FROM settings", addRow, &keys, nullptr);
    return keys;
}

std::string SteppedGame::bakedAssets() {
    return ASSET_ROOT;
}

void SteppedGame::start() {
    startEngine(application_, assetRoot, data.path(), window);
    // Set before the launch, so that the application's launch code already finds this language.
    stage::Device::current().setLanguageCode(deviceLanguage);
    require(engine().launch(), "The application refused to start");
}

void SteppedGame::launch() {
    const auto isLaunching = [] { return find<dizazavaz::LauchScene>() != nullptr; };
    start();
    // `start` returns before the launch scene is there. Without this first wait the second would
    // hold at once, because "no launch scene" is also true before it comes.
    require(advanceUntil(isLaunching, 5), "The launch scene did not come");
    require(advanceUntil(std::not_fn(isLaunching), 5), "The launch scene did not go");
}

void SteppedGame::launchToMenu() {
    constexpr float SlideIn = 3.6f;
    // A value that the test has stored itself is left alone. This has to come before `launch`, as
    // `store` is for a game that is not running.
    if (!committed().contains("KEY_GM_TIME_PLAYED")) {
        store({{"KEY_GM_TIME_PLAYED", "1"}});
    }
    launch();
    advance(SlideIn);
}

void SteppedGame::quit() {
    engine().enterBackground();
    stop();
}

void SteppedGame::kill() {
    // Read before the engine stops, so that anything the shutdown still writes is lost with the
    // deleted file. The new file then gets just these keys.
    const Keys left = committed();
    stop();
    stage::SettingsStore(data.path()).deleteFile();
    store(left);
}

void SteppedGame::stop() {
    // So that nothing of this run is still on its way when the next begins.
    host.settle();
    stopEngine();
}

void SteppedGame::finishFade() {
    require(advanceUntil([] { return !stage::SceneManager::current().isChanging(); }, 5),
            "The fade did not end");
}

void SteppedGame::beforeFrame(float seconds) {
    // Rounds to the nearest tick of the clock. Cutting off the fraction instead would let the
    // clock fall a little further behind with each frame.
    now += std::chrono::round<stage::WallClock::TimePoint::duration>(std::chrono::duration<float>(seconds));
    if (const dizazavaz::GameScene* table = TablePlayer::table()) {
        table->awaitDecision();
    }
    host.settle();
}

// The walk goes from back to front, so the last match is the one on top. It visits all nodes even
// after a match. Null if nothing matches or no scene is running.
Node* SteppedGame::topmost(const std::function<bool(Node&)>& matches) {
    Node* found = nullptr;
    forEachNode([&](Node& node) { found = matches(node) ? &node : found; });
    return found;
}

std::optional<Vec2> SteppedGame::reach(const Widget& widget) {
    if (stage::SceneManager::current().isChanging() || !widget.isActive()) {
        return std::nullopt;
    }
    // Tries up to 25 points, the centre first and the rims last, so a partly covered widget is
    // still found by its free part. For a size of 200 by 100 the first row is at height 50, with x
    // at 100, 50, 150, 4 and 196.
    for (const float y : {0.5f, 0.25f, 0.75f, 0.02f, 0.98f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.02f, 0.98f}) {
            const Vec2 place = widget.toWorld(widget.contentSize().at({x, y}));
            const auto stopsTouch = [&](Node& node) {
                const auto* other = dynamic_cast<const Widget*>(&node);
                // Another widget is in the way only if it swallows touches. The wanted widget
                // counts even if it does not, or it could never come out on top.
                return other != nullptr && other->isActive() &&
                       (other == &widget || other->swallowsTouches()) && other->takesTouchAt(place);
            };
            if (scene().contentRect().contains(place) && widget.takesTouchAt(place) &&
                topmost(stopsTouch) == &widget) {
                return place;
            }
        }
    }
    return std::nullopt;
}

Widget* SteppedGame::reachable(std::string_view name) {
    // The cast is sound because the condition accepts nothing but widgets. Of several with the
    // same name, covered ones are passed over. The name is compared first, since `reach` may walk
    // the whole scene for each point.
    return static_cast<Widget*>(topmost([name](Node& node) {
        const auto* widget = node.name() == name ? dynamic_cast<const Widget*>(&node) : nullptr;
        return widget != nullptr && reach(*widget).has_value();
    }));
}

void SteppedGame::tap(std::string_view name) {
    // Looks the widget up anew at each check, as frames run in between and the scene may have
    // replaced it.
    awaitTaps([name] {
        const Widget* widget = reachable(name);
        return widget != nullptr && dizazavaz::takesTaps(*widget);
    });
    const Widget* widget = reachable(name);
    require(widget != nullptr, "No finger could reach " + std::string(name));
    tap(*widget);
}

void SteppedGame::tap(const Widget& widget) {
    awaitTaps([&widget] { return dizazavaz::takesTaps(widget); });
    // Found after the wait, because the widget may have moved during it.
    const auto place = reach(widget);
    require(place.has_value(), "No finger could reach the widget " + widget.name());
    tap(*place);
}

void SteppedGame::awaitTaps(const std::function<bool()>& takesTaps) {
    // Longer than any entrance. What still refuses taps then is tapped all the same, to no effect.
    constexpr float Patience = 2;
    static_cast<void>(advanceUntil(takesTaps, Patience));
}

std::vector<std::string> SteppedGame::shownTexts() {
    std::vector<std::string> texts;
    forEachNode([&](Node& node) {
        // A widget's text is that of the label inside it.
        const auto* label =
            dynamic_cast<Widget*>(&node) == nullptr ? dynamic_cast<stage::Textual*>(&node) : nullptr;
        if (label != nullptr && node.isShown() && !label->text().empty()) {
            texts.push_back(label->text());
        }
    });
    return texts;
}

bool SteppedGame::shows(std::string_view text) {
    // Compares whole texts: "Pot" does not match "Pot 20". An empty text is never found, since
    // `shownTexts` leaves those out.
    return std::ranges::count(shownTexts(), text) != 0;
}

LogCapture::Lines SteppedGame::takeReports() {
    // Assertion reports come first and asset reports after them, whatever their order in time.
    LogCapture::Lines reports = log.take(stage::AssertionTag);
    std::ranges::move(log.take(stage::AssetTag), std::back_inserter(reports));
    return reports;
}

} // namespace support
