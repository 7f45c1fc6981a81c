#include "Classes/Game/Manager/GameManager.hpp"
#include "tests/support/game/SeededPlayer.hpp"
#include "tests/support/game/TablePlayer.hpp"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

namespace support {
namespace {

namespace fs = std::filesystem;
using Keys = SteppedGame::Keys;

constexpr std::uint32_t Seed = 7;

/// Tells of every commit of the stores that are opened while it lives.
class CommitWatch {
public:
    CommitWatch(std::function<void()> begins, std::function<void()> ended)
        : begins_(std::move(begins)), ended_(std::move(ended)) {
        current_ = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&attach));
    }

    ~CommitWatch() { sqlite3_reset_auto_extension(); }

private:
    static int attach(sqlite3* database, char**, const sqlite3_api_routines*) {
        return sqlite3_trace_v2(database, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &trace, nullptr);
    }

    static int trace(unsigned event, void*, void* statement, void*) {
        if (sqlite3_sql(static_cast<sqlite3_stmt*>(statement)) == std::string_view("COMMIT")) {
            event == SQLITE_TRACE_STMT ? current_->begins_() : current_->ended_();
        }
        return 0;
    }

    static inline CommitWatch* current_ = nullptr;
    std::function<void()> begins_;
    std::function<void()> ended_;
};

void die() {
    std::raise(SIGKILL);
}

/// Lets SQLite write so many more times, and kills the process in place of the write after those.
void dieAfterWrites(std::size_t count) {
    static std::size_t left = count;
    constexpr auto Write = +[](int file, const void* bytes, std::size_t size, off_t offset) {
        if (left-- == 0) {
            die();
        }
        return pwrite(file, bytes, size, offset);
    };
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    system->xSetSystemCall(system, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(Write));
}

void playToTheSecondTurn(SeededPlayer& player) {
    player.playUntil([] {
        const auto& game = *dizazavaz::GameManager::getInstance();
        return game.getGameStatus() == dizazavaz::PokerGameStatus::Playing && game.getTurn() >= 2 &&
               game.isPlayerPlaying(dizazavaz::UserSeat);
    });
}

/// A video's reward, a hand that is saved, continued and settled, and the way out.
void playAnEvening(SeededPlayer& player) {
    player.store({{"KEY_GM_TIME_PLAYED", "1"}, {"KEY_USER_CHIPS", "5000000"}});
    player.open();
    player.advance(1);
    player.tap("btn_free_gold");
    playToTheSecondTurn(player);
    player.close();
    player.open();
    player.finishHand();
    player.close();
}

/// The store before the evening's first commit, and after each.
std::vector<Keys> statesOfTheEvening() {
    SeededPlayer player(Seed);
    std::vector<Keys> states(1);
    const CommitWatch watch([] {}, [&] { states.push_back(player.committed()); });
    playAnEvening(player);
    return states;
}

/// Dies within that commit or just after it, or else at the end of the evening.
void playAndDie(std::size_t fatalCommit) {
    SeededPlayer player(Seed);
    std::cerr << "<" << player.data.path().string() << ">";
    std::size_t commit = 0;
    const auto begins = [&] {
        if (commit == fatalCommit) {
            dieAfterWrites(commit % 5);
        }
    };
    const auto ended = [&] {
        if (commit++ == fatalCommit) {
            die();
        }
    };
    const CommitWatch watch(begins, ended);
    playAnEvening(player);
    std::cerr << "survived";
    die();
}

void expectPlayable(SeededPlayer& player) {
    try {
        player.open();
        player.finishHand();
    } catch (const std::exception& fault) {
        ADD_FAILURE() << fault.what() << '\n' << player.recentActs();
    }
}

TEST(KilledProcess, LeavesTheStateBeforeTheCommitOrAfterItAndPlaysOn) {
    // The child is this program started anew, since the Java VM does not survive a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::vector<fs::path> remains;
    for (std::string said; !said.ends_with("survived") && !HasFailure();) {
        const auto keep = [&](const std::string& text) { return !(said = text).empty(); };
        ASSERT_EXIT(playAndDie(remains.size()), testing::KilledBySignal(SIGKILL), testing::Truly(keep));
        const std::size_t start = said.find('<') + 1;
        remains.emplace_back(said.substr(start, said.find('>') - start));
    }

    const std::vector<Keys> states = statesOfTheEvening();
    ASSERT_EQ(remains.size(), states.size());
    int undone = 0;
    for (std::size_t commit = 0; commit < remains.size(); ++commit) {
        SCOPED_TRACE("Commit " + std::to_string(commit));
        SeededPlayer player(Seed);
        fs::rename(remains[commit], player.data.path());
        const Keys left = player.committed();
        undone += left == states[commit] ? 1 : 0;
        EXPECT_THAT(left, testing::AnyOf(states[commit], states[std::min(commit + 1, states.size() - 1)]));
        expectPlayable(player);
    }
    EXPECT_GT(undone, 1) << "No kill fell inside a commit";
}

/// Every key that the game writes, with a hand saved in the middle.
Keys fullStore() {
    SeededPlayer player(Seed);
    player.store({{"KEY_GM_TIME_PLAYED", "1"}, {"KEY_USER_CHIPS", "5000000"}});
    player.open();
    playToTheSecondTurn(player);
    player.close();
    Keys keys = player.committed();
    EXPECT_EQ(keys.at("KEY_HAVE_GAME_SAVED"), "true");
    // These are written only when the user asks for something.
    for (const char* key :
         {"CONVERSION_PURCHASE_TIME", "CONVERSION_WATCH_AD_TIME", "IS_PLAYER_RATE_APP", "KEY_AUTO_LOGIN",
          "KEY_CARDS_TYPES", "KEY_GIFT_INDEX", "KEY_GIFT_OPEN_TIME", "KEY_GIFT_RESET_TIME", "KEY_LANGUAGE",
          "KEY_MUSIC_STATUS", "KEY_SOUND_STATUS", "KEY_TIME_SORT"}) {
        keys.emplace(key, "0");
    }
    return keys;
}

const std::array<std::string, 8> Junk{
    "", "junk", "-1", "2147483647", "-2147483648", "99999999999999999999", "\xff\xfe%s%n{0}", "nan"};

class JunkInTheStore : public testing::TestWithParam<std::size_t> {};

/// Each instance takes its share of the keys one at a time, and then all of them at once.
TEST_P(JunkInTheStore, StillLeadsToAWholeHand) {
    const auto tryWith = [](const Keys& keys) {
        SeededPlayer player(Seed);
        player.store(keys);
        expectPlayable(player);
    };
    const Keys sound = fullStore();
    Keys allJunk;
    for (const auto& [key, text] : sound) {
        allJunk[key] = Junk[GetParam()];
        if (allJunk.size() % Junk.size() == GetParam()) {
            SCOPED_TRACE(key);
            Keys keys = sound;
            keys[key] = Junk[GetParam()];
            tryWith(keys);
        }
    }
    allJunk["KEY_HAVE_GAME_SAVED"] = "true";
    tryWith(allJunk);
}

INSTANTIATE_TEST_SUITE_P(EachKey, JunkInTheStore, testing::Range<std::size_t>(0, Junk.size()));

TEST(TruncatedStore, StillLeadsToAWholeHand) {
    const Keys sound = fullStore();
    for (const double kept : {0.0, 0.002, 0.3, 0.5, 0.8, 0.999}) {
        SCOPED_TRACE(kept);
        SeededPlayer player(Seed);
        player.store(sound);
        const fs::path file = player.data.path() / "settings.db";
        fs::resize_file(file, static_cast<std::uintmax_t>(kept * static_cast<double>(fs::file_size(file))));
        expectPlayable(player);
    }
}

} // namespace
} // namespace support
