// What a restless user, a busy phone and an unreliable Java side can do to the game.

#include "platform/stage/input/Input.hpp"
#include "tests/support/game/AdScript.hpp"
#include "tests/support/game/SeededPlayer.hpp"
#include "tests/support/game/TablePlayer.hpp"

namespace support {
namespace {

// `spoilReplies` draws from these and `calmHost` restores them all. The names that `changeAds`
// answers fall under them too; a name spoiled outside these patterns would stay spoiled.
constexpr std::array SpoiledReplies{"Platform_*", "Firebase*", "Play*", "AdMob*"};
constexpr std::array AdEvents{"onLoaded", "onFailedToLoad", "onFailedToShow", "onClicked", "onClosed"};
constexpr auto AdError = R"({"code": 3, "message": "no fill"})";

} // namespace

void SeededPlayer::makeMischief() {
    const std::pair<std::size_t, std::function<void()>> byWeight[] = {
        {200, [this] { tapAnyWidget(); }},
        {40, [this] { tapAnywhere(); }},
        {30, [this] { dragAnywhere(); }},
        {30, [this] { back(); }},
        {15, [this] { holdAndInterrupt(); }},
        {15, [this] { visitBackground(); }},
        {15, [this] { changeAds(); }},
        {10, [this] { sendStrayEvent(); }},
        {10, [this] { host.release(); }},
        {5, [this] { spoilReplies(); }},
        {5, [this] { letDaysPass(); }},
        {5, [this] { idle(); }},
        {1, [this] { note("draw"), engine().draw(); }},
        {2, [this] { note("quit"), restart(/*killed=*/false); }},
        {2, [this] { note("kill"), restart(/*killed=*/true); }},
    };
    std::size_t total = 0;
    for (const auto& [weight, act] : byWeight) {
        total += weight;
    }
    noteScreens();
    if (stage::Input::current().textReceiver() != nullptr && oneIn(2)) {
        typeJunk();
    } else {
        // Walks the table until the ticket falls inside a weight. Of the 385 tickets, number 250
        // loses 200 and then 40, and the 10 left is below 30, so it drags. As the ticket is below
        // the sum, the walk ends within the table.
        const auto* drawn = byWeight;
        for (std::size_t ticket = below(total); ticket >= drawn->first; ++drawn) {
            ticket -= drawn->first;
        }
        drawn->second();
    }
    // Often the next act comes at once, while everything is still moving.
    wait(oneIn(3) ? 0 : between(0, 1.5f));
}

/// Heads for a corner of the menu that chance alone would seldom find.
void SeededPlayer::runErrand() {
    // Each list is a path of buttons tapped in turn. One that is absent or out of reach is passed
    // over, and the rest is still tried.
    const std::vector<std::vector<std::string_view>> errands{
        {"btn_gift"},
        {"btn_task"},
        {"btn_spin"},
        {"btn_tutorial"},
        {"btn_free_gold"},
        {"btn_play"},
        {"btn_menu", "btn_settings", "name"},
        {"btn_menu", "btn_shop"},
        {"btn_menu", "btn_rate"},
    };
    if (TablePlayer::table() != nullptr) {
        back();
        wait(0.5f);
        tapNamed("btn_yes");
        wait(between(0.5f, 6));
    }
    if (oneIn(2)) {
        changeAds();
    }
    for (const std::string_view button : errands[below(errands.size())]) {
        tapNamed(button);
        wait(0.7f);
    }
}

stage::Vec2 SeededPlayer::anywhere() {
    return scene().contentSize().at({between(0, 1), between(0, 1)});
}

// The same texts serve as replies, as event texts and as typed input. They include broken JSON, a
// `code` that is no number, format placeholders and 300 letters in a row.
std::string SeededPlayer::junk() {
    const std::string texts[] = {"",     "null",    "{",    "[1, 2]",  R"({"code": "x"})",   "-1",
                                 "1e99", "%s%n{0}", "true", "Nguyễn🂡", std::string(300, 'W')};
    return texts[below(std::size(texts))];
}

void SeededPlayer::tapAnyWidget() {
    tapOneOf(widgetsOf(scene()));
}

void SeededPlayer::tapAnywhere() {
    note("tap anywhere");
    tap(oneIn(2) ? anywhere() : scene().contentSize().center());
}

void SeededPlayer::dragAnywhere() {
    note("drag");
    // Two separate statements fix the order of the draws. As arguments of one call they could be
    // evaluated in either order, and the same seed might then drag the other way.
    const stage::Vec2 from = anywhere();
    const stage::Vec2 to = anywhere();
    drag(from, to, 1 + static_cast<int>(below(8)));
}

/// The screen changes under a finger that is down.
void SeededPlayer::holdAndInterrupt() {
    note("hold");
    const Widgets widgets = widgetsOf(scene());
    const stage::Vec2 place =
        (widgets.empty() ? std::nullopt : reach(*widgets[below(widgets.size())])).value_or(anywhere());
    press(place);
    if (oneIn(2)) {
        back();
    }
    // If the back key ends the engine, `wait` starts a new run, so the finger can be lifted on a
    // screen it was never pressed on.
    wait(between(0, 3));
    lift(place);
}

void SeededPlayer::typeJunk() {
    note("type");
    type(junk());
    if (oneIn(2)) {
        pressEnter();
    }
}

void SeededPlayer::visitBackground() {
    note("background");
    beforeFrame(0);
    engine().enterBackground();
    host.release();
    step(frameSeconds);
    engine().enterForeground();
}

// Moves the clock by -8 to 71 hours, as `below(80)` gives 0 to 79. The cast comes before the
// subtraction, which would wrap around in an unsigned type.
void SeededPlayer::letDaysPass() {
    note("days pass");
    // Now and then the clock is set back.
    now += std::chrono::hours(static_cast<int>(below(80)) - 8);
}

/// Long enough for a turn's clock to run out.
void SeededPlayer::idle() {
    note("idle");
    wait(between(5, 45));
}

void SeededPlayer::changeAds() {
    // Without this the next `calmHost` would return at once and leave the changed answer in place.
    // Until then changes add up, so a failed load may join a late close.
    hostIsCalm_ = false;
    const AdScript ad = oneIn(2) ? AdScript::rewarded(host) : AdScript::interstitial(host);
    const auto event = [&](const char* name, const std::string& text) {
        return Answer::reply("").then(ad.tag(name), text);
    };
    const std::string nonsense = junk();
    // The whole table is built before one entry is taken, so the same number of draws is made here
    // whichever outcome is picked. Braces evaluate from left to right, which keeps those draws in
    // order.
    const std::tuple<const char*, std::string, Answer> outcomes[] = {
        {"completed", ad.tag("show"), event("onClosed", "true")},
        {"cancelled", ad.tag("show"), event("onClosed", "false")},
        {"clicked", ad.tag("show"), event("onClicked", "").then(ad.tag("onClosed"), "true")},
        {"closed twice", ad.tag("show"), event("onClosed", "true").then(ad.tag("onClosed"), "true")},
        {"closed late", ad.tag("show"), event("onClosed", "true").late()},
        {"closed with junk", ad.tag("show"), event("onClosed", nonsense)},
        {"not shown", ad.tag("show"), event("onFailedToShow", oneIn(2) ? AdError : nonsense)},
        {"throws", ad.tag(oneIn(2) ? "show" : "load"), Answer::thrown()},
        {"not filled", ad.tag("load"), event("onFailedToLoad", oneIn(2) ? AdError : nonsense)},
        {"loaded late", ad.tag("load"), event("onLoaded", "").late()},
        {"not loaded", ad.tag("isLoaded"), Answer::reply(oneIn(2) ? "false" : nonsense)},
        {"offline", "Platform_testConnection",
         oneIn(2) ? Answer::reply("false") : Answer::reply(nonsense).late()},
    };
    const auto& [name, tag, answer] = outcomes[below(std::size(outcomes))];
    note(std::string("ad ") + name);
    host.answer(tag, answer);
}

void SeededPlayer::spoilReplies() {
    hostIsCalm_ = false;
    const std::string pattern = SpoiledReplies[below(SpoiledReplies.size())];
    note("spoil " + pattern);
    host.answer(pattern, oneIn(4) ? Answer::reply("").late() : Answer::reply(junk()));
}

// Leaves `hostIsCalm_` alone, because an event changes no standing answer that would have to be
// restored.
void SeededPlayer::sendStrayEvent() {
    const AdScript ad = oneIn(2) ? AdScript::rewarded(host) : AdScript::interstitial(host);
    const std::string event = AdEvents[below(AdEvents.size())];
    note("stray " + event);
    ad.send(event, junk());
}

void SeededPlayer::calmHost() {
    if (std::exchange(hostIsCalm_, true)) {
        return;
    }
    // The patterns also cover the names that `fill` answers, so they are restored before it. Late
    // answers are let through next and so come ahead of the failures sent below.
    for (const char* pattern : SpoiledReplies) {
        host.restore(pattern);
    }
    host.release();
    for (const AdScript& ad : {AdScript::rewarded(host), AdScript::interstitial(host)}) {
        ad.fill().complete();
        // To the game, a request at which Java threw is one whose answer is still to come.
        if (refereed_) {
            // Either the load or the show may have thrown, so both failures are sent.
            ad.send("onFailedToLoad", AdError);
            ad.send("onFailedToShow", AdError);
        }
    }
}

} // namespace support
