#pragma once

#include "tests/support/game/Referee.hpp"
#include "tests/support/game/SteppedGame.hpp"

#include <deque>
#include <random>

namespace support {

/// A game together with someone who plays it, by turns in earnest and at random, under the eye of a
/// `Referee`. The seed decides everything: the cards, the screen, the fingers, the frame times and the ads.
///
/// Whatever goes wrong throws `std::runtime_error`: a breach of the books, an assertion report, a missing
/// asset or text, or a game that does not go on.
class SeededPlayer : public SteppedGame {
public:
    explicit SeededPlayer(std::uint32_t seed);

    /// Starts the game on the store as it is, and runs until the menu is there.
    void open();
    void close();

    /// Plays in earnest up to some moment, makes mischief there, and then has to finish a hand.
    void playRound();

    /// From wherever the game is, by taps and the back key alone. It takes up a saved hand.
    void finishHand();
    void playUntil(const std::function<bool()>& holds);

    /// The screens that were shown, what was done on them, and what the referee saw.
    const Tally& seen() const { return seen_; }
    long hands() const;
    double secondsPlayed() const { return secondsPlayed_; }

    /// The last things that were done, a line each.
    std::string recentActs() const;

    float frameSeconds = 0.25f;

private:
    using Widgets = std::vector<stage::Widget*>;

    void beforeFrame(float seconds) override;

    // SeededPlayer.cpp
    std::size_t below(std::size_t count) { return chance_() % count; }
    bool oneIn(std::size_t count) { return below(count) == 0; }
    float between(float least, float most);
    void note(const std::string& act);
    void noteScreens();
    void wait(float seconds);
    void restart(bool killed);
    static Widgets widgetsOf(stage::Node& root);
    bool tapOneOf(Widgets widgets);
    bool tapNamed(std::string_view name);
    void back();
    void actInEarnest();
    void answerPopup();
    void actAtTable();
    void actAtHome();

    // SeededPlayerMischief.cpp
    void makeMischief();
    void runErrand();
    stage::Vec2 anywhere();
    std::string junk();
    void tapAnyWidget();
    void tapAnywhere();
    void dragAnywhere();
    void holdAndInterrupt();
    void typeJunk();
    void visitBackground();
    void letDaysPass();
    void idle();
    void changeAds();
    void spoilReplies();
    void sendStrayEvent();
    void calmHost();

    std::mt19937 chance_;
    Tally seen_;
    Referee referee_{seen_};
    bool refereed_ = false;
    bool hostIsCalm_ = false;
    bool startedCalm_ = false;
    double secondsPlayed_ = 0;
    std::deque<std::string> acts_;
};

} // namespace support
