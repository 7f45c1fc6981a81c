/*
 * Checks that settings survive restarts, locks, kills and damaged files, by setting the store
 * against a second SQLite connection that looks at the file, locks it or spoils it. Values stay in
 * memory until a flush or the end of the store, and the tests read the file between these steps to
 * tell the two apart. A store holds its folder for as long as it lives, so one has to end before
 * the next opens the same folder. Errors are counted as well as matched, since one trouble should
 * give one line.
 */
#include "platform/stage/storage/SettingsStore.hpp"

#include "tests/support/stage/LogCapture.hpp"
#include "tests/support/stage/ScopedVariable.hpp"
#include "tests/support/stage/TempFolder.hpp"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

namespace stage {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// Another program's view of the store.
class Outsider {
public:
    // SQLite creates a database that doesn't exist yet, which lets a test lay down a file of its
    // own before any store has run.
    explicit Outsider(const fs::path& file) { sqlite3_open(file.c_str(), &database_); }
    // Closing rolls back a transaction that is still open and so gives up its locks.
    ~Outsider() { sqlite3_close(database_); }

    /// Each row as "key=value".
    std::vector<std::string> run(const char* sql = "SELECT key || '=' || value FROM settings ORDER BY key") {
        std::vector<std::string> rows;
        // SQLite takes a plain function pointer, so the lambda captures nothing and gets the list
        // through the void pointer. Only the first column is kept, which is why the query joins
        // key and value; returning anything but 0 would stop the query.
        const auto keep = [](void* list, int, char** columns, char**) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(columns[0]);
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(database_, sql, keep, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(database_);
        return rows;
    }

private:
    sqlite3* database_ = nullptr;
};

struct Settings : Test {
    // Opens a new connection for each look, so it sees only what has been committed.
    std::vector<std::string> onDisk() const { return Outsider(file).run(); }

    // The folder must be named too, so that the message tells the player where to look.
    auto isRefusedWith(const std::string& words) const {
        return ThrowsMessage<DataFolderError>(AllOf(HasSubstr(words), HasSubstr(folder.path())));
    }

    support::LogCapture log;
    support::TempFolder folder;
    fs::path file = folder.path() / "settings.db";
};

TEST_F(Settings, ReachTheDiskAsTextWithAFlushAndWithTheStoresEnd) {
    // Holds a quote, SQL and a zero byte, so it comes back whole only if it is bound with its
    // length and not pasted into a statement. The 32 counts bytes, three of them for the accented
    // letter.
    const std::string awkward("Tố'); DROP TABLE settings;\0  6", 32);
    {
        SettingsStore store(folder.path());
        store.setBool("music", false);
        store.setInt("keys", -3);
        EXPECT_EQ(store.getInt("keys"), -3);
        // The query itself succeeds, so the table is there from the start and only the rows wait
        // for the flush.
        EXPECT_THAT(onDisk(), IsEmpty());
        store.flush();
        store.setText("chips", "007");
        store.setText("blank", "");
        store.setInt("keys", 4);
        store.flush();
        EXPECT_THAT(onDisk(), ElementsAre("blank=", "chips=007", "keys=4", "music=false"));
        // No flush follows: the end of the block has to write this.
        store.setText(awkward, awkward);
    }
    const SettingsStore store(folder.path());
    EXPECT_FALSE(store.getBool("music", true));
    EXPECT_EQ(store.getText("blank", "fallback"), "");
    EXPECT_EQ(store.getText(awkward), awkward);
}

TEST_F(Settings, ThatAreMissingOrJunkReadAsTheFallback) {
    SettingsStore store(folder.path());
    EXPECT_EQ(store.getText("key", "en"), "en");
    // No value is taken in part, so 12abc isn't 12, and 2147483648 is one more than an int holds.
    for (const char* junk : {"", "12abc", "1.5", "2147483648", "TRUE"}) {
        store.setText("key", junk);
        EXPECT_EQ(store.getInt("key", 7), 7) << junk;
        EXPECT_TRUE(store.getBool("key", true)) << junk;
        // Asked with both fallbacks, since either alone could agree with a wrongly parsed value.
        EXPECT_FALSE(store.getBool("key", false)) << junk;
    }
}

TEST_F(Settings, AreWrittenWhenTheOutermostJoinEndsIfAFlushWasAskedFor) {
    SettingsStore store(folder.path());
    {
        const SettingsStore::JoinedFlush outer;
        {
            const SettingsStore::JoinedFlush inner;
            store.setInt("chips", 1);
            // Only noted here. The end of the inner join writes nothing either, and keys, set
            // after the request, still goes out with it when the outer one ends.
            store.flush();
        }
        store.setInt("keys", 2);
        EXPECT_THAT(onDisk(), IsEmpty());
    }
    EXPECT_THAT(onDisk(), ElementsAre("chips=1", "keys=2"));
    {
        const SettingsStore::JoinedFlush idle;
        store.setInt("keys", 3);
    }
    // Nobody asked for a flush within the join, so the 3 stays in memory and the file keeps the 2.
    EXPECT_THAT(onDisk(), ElementsAre("chips=1", "keys=2"));
}

TEST_F(Settings, ThatMeetABusyFileAreTriedAgainAtTheNextFlushAndSayOnceWhenWritingStopsAndWhenItGoesOn) {
    SettingsStore store(folder.path());
    Outsider outsider(file);
    // Takes the write lock but still lets others read, so onDisk works while the store's flushes
    // fail.
    outsider.run("BEGIN IMMEDIATE");
    for (int chips = 1; chips <= 3; ++chips) {
        store.setInt("chips", chips);
        store.flush();
    }
    // Three flushes failed but only the first is reported.
    EXPECT_THAT(log.take(LogLevel::Error), ElementsAre(HasSubstr("locked")));

    outsider.run("COMMIT");
    EXPECT_THAT(onDisk(), IsEmpty());
    // Nothing was set since the last failure: the flush alone brings out what is still pending, in
    // its latest value.
    store.flush();
    EXPECT_THAT(onDisk(), ElementsAre("chips=3"));
    EXPECT_THAT(log.take(LogLevel::Warn), ElementsAre(HasSubstr("again")));
    // A lock passes, so it must not be treated like damage, which sets the file aside.
    EXPECT_FALSE(fs::exists(folder.path() / "settings.db.unreadable"));
}

TEST_F(Settings, WaitAFewSecondsForALockAtTheEndAndSayInOneLineWhatCouldNotBeSaved) {
    // The temporary store ends with the statement, which writes the value and frees the folder.
    SettingsStore(folder.path()).setInt("chips", 1);
    const auto lockedAtTheEnd = [&](std::chrono::milliseconds held) {
        Outsider outsider(file);
        outsider.run("BEGIN IMMEDIATE");
        {
            // Declared before the store and so joined after it: the store's destructor runs while
            // this thread still holds the lock. The store can open in the meantime because the
            // lock only bars writers.
            const std::jthread other([&] {
                std::this_thread::sleep_for(held);
                outsider.run("COMMIT");
            });
            SettingsStore store(folder.path());
            store.setInt("chips", 2);
            store.setInt("keys", 3);
            store.flush();
        }
        return log.take(LogLevel::Error);
    };
    // The lock is let go while the store ends, or only after that.
    EXPECT_THAT(lockedAtTheEnd(std::chrono::milliseconds(300)), ElementsAre(HasSubstr("locked")));
    EXPECT_THAT(onDisk(), ElementsAre("chips=2", "keys=3"));

    // Then the next start takes up what the last could not write.
    Outsider(file).run("UPDATE settings SET value = '1'");
    EXPECT_THAT(
        lockedAtTheEnd(std::chrono::seconds(5)),
        ElementsAre(HasSubstr("locked"), AllOf(HasSubstr("locked"), EndsWith("can be: chips, keys"))));
    EXPECT_THAT(onDisk(), ElementsAre("chips=1", "keys=1"));
    {
        SettingsStore store(folder.path());
        EXPECT_EQ(store.getInt("keys"), 3);
        // Already on disk before any flush: opening the store wrote what was left over.
        EXPECT_THAT(onDisk(), ElementsAre("chips=2", "keys=3"));
        store.setInt("keys", 4);
    }
    // The newer 4 stands, so the leftovers were used once and not laid over later values.
    EXPECT_EQ(SettingsStore(folder.path()).getInt("keys"), 4);
    EXPECT_FALSE(fs::exists(folder.path() / "unsaved-settings.db"));
    EXPECT_THAT(log.take(LogLevel::Error), IsEmpty());
}

TEST_F(Settings, ThatCanBeReadButNeverWrittenAreSetAsideAndGoOnInAFreshFile) {
    // Each holds the key "7", which is read.
    constexpr const char* Ours = "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT);"
                                 "INSERT INTO settings VALUES('7', '7');";
    // Each of these refuses a different write, which is why the test sets three keys. The first
    // trigger stops only the insertion of keys, the second only the update of 7. The integer key
    // column takes no words, the extra column has no value to go in it, and the strict integer
    // column turns away only the name, as 8 and 2 convert.
    const std::string damages[] = {
        std::string(Ours) + "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN new.key = 'keys' "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END",
        std::string(Ours) + "CREATE TRIGGER refuse BEFORE UPDATE ON settings "
                            "BEGIN SELECT RAISE(FAIL, 'refused'); END",
        "CREATE TABLE settings(key INTEGER PRIMARY KEY, value TEXT); INSERT INTO settings VALUES(7, '7')",
        "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT, since TEXT NOT NULL);"
        "INSERT INTO settings VALUES('7', '7', 'then')",
        "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER) STRICT; INSERT INTO settings VALUES('7', "
        "7)",
    };
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage);
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        Outsider(file).run(damage.c_str());
        {
            SettingsStore store(folder.path());
            // Shows that the damage stays hidden until the first write.
            ASSERT_EQ(store.getInt("7"), 7);
            store.setInt("7", 8);
            store.setInt("keys", 2);
            store.setText("name", "Tố");
            store.flush();
            EXPECT_THAT(log.take(LogLevel::Error),
                        ElementsAre(AllOf(HasSubstr("cannot write"), EndsWith("settings.db.unreadable"))));
            // The flush that met the refusal also finished the job in the new file, with every
            // value and not just the refused one.
            EXPECT_THAT(onDisk(), ElementsAre("7=8", "keys=2", "name=Tố"));
            store.setInt("keys", 3);
        }
        EXPECT_EQ(SettingsStore(folder.path()).getInt("keys"), 3);
        // The old file has its old content, so no part of the failed write stayed in it.
        EXPECT_THAT(Outsider(folder.path() / "settings.db.unreadable").run(), ElementsAre("7=7"));
        EXPECT_THAT(log.take(LogLevel::Error), IsEmpty());
    }
}

TEST_F(Settings, ThatWereFlushedOutliveAKilledGameWhichLeavesNoLockBehind) {
    const auto playAndDie = [&] {
        SettingsStore store(folder.path());
        store.setInt("chips", 1);
        store.flush();
        store.setInt("chips", 2);
        // Ends the process without running the destructor, so the 2, which was never flushed, is
        // lost.
        std::raise(SIGKILL);
    };
    // Runs in a child process, so the test itself lives on to open the same folder.
    EXPECT_EXIT(playAndDie(), KilledBySignal(SIGKILL), "");
    EXPECT_EQ(SettingsStore(folder.path()).getInt("chips"), 1);
}

TEST_F(Settings, ThatCannotBeReadAreSetAsideUnderAFreeName) {
    const auto startsAfresh = [&](const std::string& aside) {
        // Opening finds the file unreadable, moves it away and starts a new one, which the next
        // step spoils in turn.
        SettingsStore(folder.path()).setInt("chips", 1);
        EXPECT_THAT(onDisk(), ElementsAre("chips=1"));
        EXPECT_THAT(log.take(LogLevel::Error), ElementsAre(EndsWith(aside)));
    };
    folder.write("settings.db", "no database");
    startsAfresh("settings.db.unreadable");

    // Valid SQLite, but the key column is no longer a primary key.
    Outsider(file).run("DROP TABLE settings; CREATE TABLE settings(key, value)");
    startsAfresh("settings.db.unreadable-2");

    // The first page, with the schema, stays whole.
    std::fstream(file).seekp(4096) << std::string(4096, 'x');
    startsAfresh("settings.db.unreadable-3");

    std::string kept;
    std::getline(std::ifstream(folder.path() / "settings.db.unreadable"), kept);
    // The first file set aside wasn't overwritten by the two that followed.
    EXPECT_EQ(kept, "no database");
}

TEST_F(Settings, ThatAreNotOursAreSetAsideAndWhatCouldBeReadGoesOn) {
    const auto damages = std::to_array<std::pair<const char*, std::function<void()>>>({
        {"a log that another database left beside it",
         [&] {
             SettingsStore(folder.path()).setInt("chips", 9);
             // Its log stays whole while its connection lasts.
             const fs::path other = folder.path() / "other.db";
             // Has to stay open during the copy, because SQLite folds the log into the database
             // and deletes it when the last connection closes.
             Outsider outsider(other);
             outsider.run(
                 "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                 "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('an', 1)");
             fs::copy_file(other.string() + "-wal", file.string() + "-wal");
         }},
        {"a view in the place of the table",
         [&] {
             // A view answers the same query as the table but takes no insertions.
             Outsider(file).run("CREATE TABLE kept(key TEXT PRIMARY KEY, value TEXT);"
                                "INSERT INTO kept VALUES('chips', '9');"
                                "CREATE VIEW settings AS SELECT key, value FROM kept");
         }},
    });
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        damage();
        {
            SettingsStore store(folder.path());
            EXPECT_EQ(store.getInt("chips"), 9);
            EXPECT_THAT(log.take(LogLevel::Error), ElementsAre(EndsWith("settings.db.unreadable")));
            // Carried over into the new file at the start, without a flush.
            EXPECT_THAT(onDisk(), ElementsAre("chips=9"));
            store.setInt("keys", 2);
        }
        EXPECT_THAT(onDisk(), ElementsAre("chips=9", "keys=2"));
        EXPECT_TRUE(fs::exists(folder.path() / "settings.db.unreadable"));
        EXPECT_THAT(log.take(LogLevel::Error), IsEmpty());
    }
}

TEST_F(Settings, ThatAnotherProgramHasLockedAreNotTakenForUnreadable) {
    SettingsStore(folder.path()).setInt("chips", 1);
    {
        Outsider outsider(file);
        // Unlike the immediate lock this one keeps readers out too, so the store can't even load
        // and refuses to start.
        outsider.run("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
        EXPECT_THAT([&] { SettingsStore store(folder.path()); }, isRefusedWith("locked"));
    }
    // The value is still there, so the refusal left the file in its place.
    EXPECT_EQ(SettingsStore(folder.path()).getInt("chips"), 1);
}

TEST_F(Settings, StartAfreshOnceTheirFileIsDeleted) {
    SettingsStore store(folder.path());
    store.setInt("flushed", 1);
    store.flush();
    store.setInt("pending", 2);
    store.deleteFile();
    // Neither the flushed nor the pending value may come back, and with nothing to write the flush
    // must not create the file again.
    store.flush();
    EXPECT_TRUE(fs::is_empty(folder.path()));
    EXPECT_EQ(store.getInt("flushed"), 0);

    store.setInt("later", 3);
    store.flush();
    EXPECT_THAT(onDisk(), ElementsAre("later=3"));
}

TEST_F(Settings, RefuseAFolderThatIsTakenOrUnwritable) {
    // Holds the nested folder until the end of the test, and the lock counts even within one
    // process.
    const DataFolder first(folder.path() / "new/nested");
    EXPECT_THAT([&] { SettingsStore store(folder.path() / "new/nested"); }, isRefusedWith("already running"));
    // A plain file stands where the parent folder would have to be, so the folder can't be
    // created.
    EXPECT_THAT([&] { SettingsStore store(folder.write("file", "") / "below"); },
                isRefusedWith("cannot write"));
}

TEST(DataFolder, LiesWhereXdgSaysOrElseInTheHome) {
    const auto pathWith = [](const char* dataHome, const char* home) {
        const support::ScopedVariable first("XDG_DATA_HOME", dataHome);
        const support::ScopedVariable second("HOME", home);
        return DataFolder::defaultPath("game");
    };
    EXPECT_EQ(pathWith("/data", "/home/an"), "/data/game");
    // A relative XDG path is passed over in favour of the home.
    EXPECT_EQ(pathWith("relative", "/home/an"), "/home/an/.local/share/game");
    EXPECT_THROW(pathWith("", nullptr), DataFolderError);
}

} // namespace
} // namespace stage
