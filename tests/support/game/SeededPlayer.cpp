/*
 * Plays the game by choices drawn from one seeded generator and stops with an exception at the
 * first thing wrong. `open` runs to the menu and switches the referee on; from then on
 * `beforeFrame` inspects the books as well as turning reports into exceptions. `playUntil` is the
 * loop in earnest: it answers a popup, acts at the table or in the menu, and lets some time pass.
 * `playRound` puts mischief in between and then demands a finished hand. `close` and `restart`
 * switch the referee off before the game ends.
 */
#include "tests/support/game/SeededPlayer.hpp"

#include "Classes/Game/Manager/Stakes.hpp"
#include "Classes/Game/Popup/Popup.hpp"
#include "Classes/Game/Scene/MainScene/MSComponents/Tournaments/Tournaments.hpp"
#include "Classes/Game/Scene/MainScene/MainScene.hpp"
#include "Classes/Game/Service/Ads/WaitingDialog.hpp"
#include "Classes/Game/Service/Language/ILanguageManager.hpp"
#include "Classes/Game/Service/ServiceUtils.hpp"
#include "platform/stage/scene/SceneManager.hpp"
#include "tests/support/game/TablePlayer.hpp"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <numeric>

namespace support {
namespace {

using namespace dizazavaz;
using stage::Node;
using stage::Widget;

constexpr std::size_t ActsKept = 40;

/// Far longer than the slowest hand, with the way to the table and a video for chips before it.
constexpr double PatienceSeconds = 30 * 60;

bool isPopup(const Node& node) {
    return (dynamic_cast<const Popup*>(&node) != nullptr ||
            dynamic_cast<const qo::kivo::Dialog*>(&node) != nullptr) &&
           node.isShown();
}

bool hasPopup() {
    bool found = false;
    SteppedGame::scene().forEachInDrawOrder([&](Node& node) { found = found || isPopup(node); });
    return found;
}

std::string classOf(const Node& node) {
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = full.get();
    // A name without a namespace is kept whole: `rfind` gives `npos`, and adding 1 wraps to 0.
    return std::string(name.substr(name.rfind(':') + 1));
}

} // namespace

// The complement seeds the player's choices with another number than the base class gets; seed 0
// gives 4,294,967,295. `calmHost` finds `hostIsCalm_` false here and so sets up the ads, which has
// to be done before the launch.
SeededPlayer::SeededPlayer(std::uint32_t seed) : SteppedGame(seed), chance_(~seed) {
    host.stopRecording();
    window = std::array{shape::Tablet, shape::Classic, shape::Phone}[below(3)];
    deviceLanguage = oneIn(2) ? "en" : "vi";
    calmHost();
}

void SeededPlayer::beforeFrame(float seconds) {
    SteppedGame::beforeFrame(seconds);
    secondsPlayed_ += seconds;
    if (refereed_) {
        referee_.inspect();
    }
    for (const std::string& report : takeReports()) {
        throw std::runtime_error(report);
    }
}

// Draws one of 10,001 evenly spaced values, both ends included: from 0 to 40 they lie 0.004 apart.
// Unlike the standard distributions, a remainder of `mt19937` is the same with every library.
float SeededPlayer::between(float least, float most) {
    constexpr std::size_t Steps = 10'000;
    return least + (most - least) * static_cast<float>(below(Steps + 1)) / Steps;
}

long SeededPlayer::hands() const {
    return seen_.contains("hand") ? seen_.at("hand") : 0;
}

void SeededPlayer::note(const std::string& act) {
    ++seen_[act];
    acts_.push_back(stage::format("%10.2f s  %s\n", secondsPlayed_, act.c_str()));
    if (acts_.size() > ActsKept) {
        acts_.pop_front();
    }
}

std::string SeededPlayer::recentActs() const {
    return std::accumulate(acts_.begin(), acts_.end(), std::string());
}

void SeededPlayer::noteScreens() {
    scene().forEachInDrawOrder([this](Node& node) {
        if (isPopup(node) || node.parent() == &scene()) {
            ++seen_["screen " + classOf(node)];
        }
    });
}

// Zero seconds make no frame, but an engine that has ended is still noticed. It is then started
// again on the same store, so callers may return into a new run and must look up nodes afresh.
void SeededPlayer::wait(float seconds) {
    for (float waited = 0; waited < seconds && !engine().hasEnded(); waited += frameSeconds) {
        step(frameSeconds);
    }
    if (engine().hasEnded()) {
        note("exit");
        restart(/*killed=*/false);
    }
}

void SeededPlayer::open() {
    startedCalm_ = hostIsCalm_;
    start();
    for (const double began = secondsPlayed_; find<MainScene>() == nullptr; step(frameSeconds)) {
        if (secondsPlayed_ > began + 60) {
            throw std::runtime_error("The menu did not come");
        }
        // The start waits for some of the Java side's answers, however late they are.
        if (secondsPlayed_ > began + 5) {
            host.release();
        }
    }
    refereed_ = true;
}

void SeededPlayer::close() {
    // One more inspection with no time passing, so that `noteEnd` works from the chips as they are
    // at the end. It must come while `refereed_` is still set.
    beforeFrame(0);
    refereed_ = false;
    referee_.noteEnd(/*killed=*/false);
    quit();
}

void SeededPlayer::restart(bool killed) {
    if (killed) {
        beforeFrame(0);
        refereed_ = false;
        referee_.noteEnd(killed);
        kill();
    } else {
        close();
    }
    open();
}

void SeededPlayer::playRound() {
    frameSeconds = oneIn(20) ? between(0.004f, 0.02f) : between(0.02f, 0.25f);
    const double moment = secondsPlayed_ + between(0, 40);
    playUntil([&] { return secondsPlayed_ >= moment; });
    if (hands() == 0 || oneIn(3)) {
        runErrand();
    }
    for (std::size_t acts = below(20); acts > 0; --acts) {
        makeMischief();
    }
    finishHand();

    // The fixture's own records must not pass for the game's growth.
    speaker().takePlayed();
    openedUrls.clear();
    log.take(stage::LogLevel::Warn);
    log.take(stage::LogLevel::Error);
}

void SeededPlayer::finishHand() {
    playUntil([this, before = hands()] { return hands() > before; });
}

void SeededPlayer::playUntil(const std::function<bool()>& holds) {
    // Mischief is undone first, so that it cannot be what keeps the game from going on. The limit
    // counts the game's own seconds, 1,800 from here. A condition that already holds ends the loop
    // without a tap.
    calmHost();
    for (const double limit = secondsPlayed_ + PatienceSeconds; !holds();) {
        if (secondsPlayed_ > limit) {
            throw std::runtime_error("The game does not go on. It shows " +
                                     testing::PrintToString(shownTexts()));
        }
        if (!stage::SceneManager::current().isChanging()) {
            actInEarnest();
        }
        wait(between(0.1f, 1.2f));
    }
}

SeededPlayer::Widgets SeededPlayer::widgetsOf(Node& root) {
    Widgets widgets;
    root.forEachInDrawOrder([&](Node& node) {
        if (auto* widget = dynamic_cast<Widget*>(&node); widget != nullptr && widget->isActive()) {
            widgets.push_back(widget);
        }
    });
    return widgets;
}

/// False if none is within reach.
bool SeededPlayer::tapOneOf(Widgets widgets) {
    // Each pick goes to the back and is dropped if out of reach, so no entry is tried twice and
    // the loop ends. The caller's list is not touched, as `widgets` is a copy.
    for (; !widgets.empty(); widgets.pop_back()) {
        std::swap(widgets[below(widgets.size())], widgets.back());
        if (const auto place = reach(*widgets.back())) {
            note("tap " +
                 (widgets.back()->name().empty() ? classOf(*widgets.back()) : widgets.back()->name()));
            tap(*place);
            return true;
        }
    }
    return false;
}

bool SeededPlayer::tapNamed(std::string_view name) {
    Widget* widget = reachable(name);
    return widget != nullptr && tapOneOf({widget});
}

void SeededPlayer::back() {
    note("back key");
    pressBack();
}

/// It neither leaves a table of its own accord nor restarts there, which would get it out of a hand that
/// hangs.
void SeededPlayer::actInEarnest() {
    if (hasPopup()) {
        answerPopup();
    } else if (TablePlayer::table() != nullptr) {
        actAtTable();
    } else {
        actAtHome();
    }
}

void SeededPlayer::answerPopup() {
    noteScreens();
    const auto asks = [](const char* question) { return shows(languages().getFormat(question)); };
    // A waiting dialog needs the late answers let through. Yes is tapped for two questions only;
    // other popups, and these if the button is out of reach, get the back key.
    if (find<WaitingDialog>() != nullptr) {
        host.release();
    } else if (!(asks("confirm_continue_game") || asks("confirm_show_tutorial")) || !tapNamed("btn_yes")) {
        back();
    }
}

void SeededPlayer::actAtTable() {
    GameScene& table = *TablePlayer::table();
    if (table.isChoosingHoleCard()) {
        noteScreens();
        note("keep a hole card");
        return TablePlayer(*this).keepHoleCard(oneIn(2) ? 0 : 1);
    }
    if (const Node* cover = table.child("super")->child("last_card_cover"); cover != nullptr && oneIn(3)) {
        note("peek");
        return drag(cover->worldPosition(), anywhere(), 2);
    }
    Widgets offered = widgetsOf(*table.child("super"));
    const bool staysIn = !oneIn(4);
    // Leaves buttons named like `btndiscard` and drops those that begin with `btn_`. Three times
    // in four discarding is dropped as well, so that hands also go on to later turns.
    std::erase_if(offered, [&](const Widget* widget) {
        const std::string& name = widget->name();
        return !name.starts_with("btn") || name.starts_with("btn_") || (staysIn && name == "btndiscard");
    });
    if (!tapOneOf(offered) && GameManager::getInstance()->getGameMode() == PokerGameMode::Tutorial) {
        tap(scene().contentSize().center());
    }
}

void SeededPlayer::actAtHome() {
    noteScreens();
    const bool isBroke = !PlayerManager::getInstance()->canPlayGame(UserSeat, getChipBetByIndex(0));
    // Without the video, a user who cannot pay the lowest stake would be stuck here. `playUntil`
    // has calmed the host by now, so the run after this restart has `startedCalm_` set.
    if (isBroke && !(startedCalm_ && find("btn_free_gold")->isVisible())) {
        // A newcomer's first menu offers no video, and a run whose ad network did not start has none.
        return restart(/*killed=*/false);
    }
    if (tapNamed(isBroke && !oneIn(4) ? "btn_free_gold" : "btn_play")) {
        return;
    }
    Widgets stakes = widgetsOf(*find<Tournaments>());
    std::erase_if(stakes, [](const Widget* widget) { return widget->name() == "dim"; });
    if (isBroke || !tapOneOf(stakes)) {
        back();
    }
}

} // namespace support
