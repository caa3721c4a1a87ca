// When the file store's writes reach the disk: at the call, or with holdUntilFlush together at Flush (and when the
// store closes); a set that leaves a key as stored writes nothing; with syncEvery, when the log is synced. Read
// back through a second connection.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/SqliteSettingsStore.h"
#include "tests/support/TempDir.h"

namespace {

// Another connection to the same file, as a fresh process would see it.
class Reader {
public:
    explicit Reader(const std::filesystem::path& file) {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
    }
    ~Reader() { sqlite3_close_v2(db_); }
    std::optional<std::string> Value(const std::string& key) const {
        sqlite3_stmt* q = nullptr;
        std::optional<std::string> value;
        if (sqlite3_prepare_v2(db_, "SELECT value FROM settings WHERE key = ?1", -1, &q, nullptr) != SQLITE_OK)
            return value;
        sqlite3_bind_text(q, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(q) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        sqlite3_finalize(q);
        return value;
    }
    // Opens a read transaction that holds its snapshot of the log until the reader closes.
    bool BeginRead() const {
        return sqlite3_exec(db_, "BEGIN; SELECT count(*) FROM settings;", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Changes whenever another connection commits.
    int DataVersion() const {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &q, nullptr);
        int version = sqlite3_step(q) == SQLITE_ROW ? sqlite3_column_int(q, 0) : -1;
        sqlite3_finalize(q);
        return version;
    }

private:
    sqlite3* db_ = nullptr;
};

class StoreWrites : public ::testing::TestWithParam<bool> {  // holdUntilFlush
protected:
    void SetUp() override { eng::Log::SetEcho(false); }
    eng::SqliteSettingsStore::Options Held() const { return {.holdUntilFlush = GetParam()}; }
    testing_support::TempDir dir;
    // Built from dir, so it has to be declared after it.
    std::filesystem::path file = dir / "settings.sqlite";
};

TEST_P(StoreWrites, ReachTheDiskAtTheCallOrAtFlush) {
    const bool held = GetParam();
    eng::SqliteSettingsStore store(file, Held());
    store.SetInt("XLevel", 1);  // creates the table
    // Puts 1 on disk in both modes, giving the reader an old value to see while later sets are
    // held.
    store.Flush();
    Reader reader(file);
    store.SetInt("XLevel", 4);
    store.SetString("CoinOfString", "1200");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    EXPECT_EQ(store.GetInt("XLevel"), 4) << "reads see a held set at once";
    EXPECT_EQ(reader.Value("XLevel"), held ? "1" : "4");
    EXPECT_EQ(reader.Value("CoinOfString"), held ? std::nullopt : std::optional<std::string>("1200"));
    // Four calls leave three pending writes, because setting and then deleting "gone" counts once
    // for its key.
    EXPECT_EQ(store.PendingWrites(), held ? 3u : 0u);
    store.Flush();
    EXPECT_EQ(reader.Value("XLevel"), "4");
    EXPECT_EQ(reader.Value("CoinOfString"), "1200");
    EXPECT_EQ(reader.Value("gone"), std::nullopt);
    EXPECT_EQ(store.PendingWrites(), 0u);
}

TEST_P(StoreWrites, HeldSetsReachTheDiskWhenTheStoreCloses) {
    {
        eng::SqliteSettingsStore store(file, Held());
        store.SetInt("X_Points", 7);
    }
    // No Flush was called, so with held writes only the closing of the store can have put the 7
    // there.
    EXPECT_EQ(Reader(file).Value("X_Points"), "7");
}

TEST_P(StoreWrites, ASetThatChangesNothingWritesNothing) {
    eng::SqliteSettingsStore store(file, Held());
    store.SetInt("tutOver", 2);
    store.Flush();
    Reader reader(file);
    struct Case {
        const char* what;
        std::function<void()> change;
        bool writes;
    };
    // The order matters, as each case starts from what the last one left: integer 2, text "2",
    // integer 2 again, then deleted. A change of type alone counts as a change, even though both
    // values read as 2.
    const Case cases[] = {
        {"the same integer", [&] { store.SetInt("tutOver", 2); }, false},
        {"the same number as a text", [&] { store.SetString("tutOver", "2"); }, true},
        {"back to the integer", [&] { store.SetInt("tutOver", 2); }, true},
        {"an absent key deleted", [&] { store.DeleteKey("never"); }, false},
        {"a present key deleted", [&] { store.DeleteKey("tutOver"); }, true},
        {"a new key set twice", [&] { store.SetInt("a", 1), store.SetInt("a", 3); }, true},
    };
    for (const Case& c : cases) {
        const int before = reader.DataVersion();
        c.change();
        // Commits held writes before the second version is read. The cases that expect no write
        // also show that a flush with nothing pending commits nothing.
        store.Flush();
        EXPECT_EQ(reader.DataVersion() != before, c.writes) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, StoreWrites, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "HeldUntilFlush" : "AtEachSet"; });

// Commits are seen by another connection at once either way; only when the log is synced differs.
TEST(StoreSyncs, EveryCommitWithoutSyncEveryAndOtherwiseOnceItIsDueOrAtFlush) {
    using namespace std::chrono_literals;
    eng::Log::SetEcho(false);
    testing_support::TempDir dir;
    struct Case {
        const char* what;
        std::chrono::milliseconds syncEvery;
        bool awaitingAfterCommit;
    };
    const Case cases[] = {
        {"no syncEvery", 0ms, false},
        {"an hour", std::chrono::hours(1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto file = dir / (std::string(c.what) + ".sqlite");
        eng::SqliteSettingsStore store(file, {.holdUntilFlush = true, .syncEvery = c.syncEvery});
        EXPECT_FALSE(store.AwaitingSync()) << "nothing committed yet";
        store.SetInt("CoinOfString", 120);
        store.Commit();
        Reader reader(file);
        EXPECT_EQ(reader.Value("CoinOfString"), "120");
        EXPECT_EQ(store.AwaitingSync(), c.awaitingAfterCommit);
        store.SetInt("CoinOfString", 150);
        store.Commit();
        EXPECT_EQ(reader.Value("CoinOfString"), "150");
        EXPECT_EQ(store.AwaitingSync(), c.awaitingAfterCommit);
        store.Flush();
        EXPECT_FALSE(store.AwaitingSync());
    }
}

TEST(StoreSyncs, ACommitSyncsTheLogOnceTheOldestUnsyncedCommitIsDue) {
    eng::Log::SetEcho(false);
    testing_support::TempDir dir;
    for (bool held : {true, false}) {
        SCOPED_TRACE(held ? "held" : "at each set");
        auto file = dir / (held ? "held.sqlite" : "each.sqlite");
        eng::SqliteSettingsStore store(file, {.holdUntilFlush = held, .syncEvery = std::chrono::milliseconds(5)});
        store.SetInt("XLevel", 2);
        store.Commit();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (held)
            store.Commit();  // nothing pending: the earlier commit is due all the same
        else
            store.SetInt("XLevel", 3);
        EXPECT_FALSE(store.AwaitingSync());
    }
}

// Without SQLite's own checkpoints on the hot path the log would only grow, and every open reads all of it.
TEST(StoreSyncs, ALongLogIsMovedIntoTheFileAtTheNextSync) {
    eng::Log::SetEcho(false);
    testing_support::TempDir dir;
    auto file = dir / "settings.sqlite";
    auto log = dir / "settings.sqlite-wal";
    constexpr int kCommits = 300;  // a page or more each
    constexpr uintmax_t kLongLog = 64 * 4096;
    {
        eng::SqliteSettingsStore store(file, {.holdUntilFlush = true, .syncEvery = std::chrono::hours(1)});
        auto commitMany = [&](const std::string& prefix) {
            for (int i = 0; i < kCommits; ++i) {
                store.SetInt(prefix + std::to_string(i), i);
                store.Commit();
            }
        };
        commitMany("key");
        EXPECT_GT(std::filesystem::file_size(log), kLongLog) << "no checkpoint before a sync";
        store.Flush();
        EXPECT_EQ(std::filesystem::file_size(log), 0u);

        commitMany("more");
        {
            // Another connection in the middle of reading the log: the sync still happens, the log stays.
            Reader reader(file);
            ASSERT_TRUE(reader.BeginRead());
            store.Flush();
            EXPECT_FALSE(store.AwaitingSync());
            EXPECT_GT(std::filesystem::file_size(log), kLongLog);
        }
        store.SetInt("after", 1);
        store.Flush();
        EXPECT_LE(std::filesystem::file_size(log), kLongLog) << "the restarted log is cut back";
    }
    eng::SqliteSettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("after", -1), 1);
    for (int i = 0; i < kCommits; ++i) {
        ASSERT_EQ(reopened.GetInt("key" + std::to_string(i), -1), i) << i;
        ASSERT_EQ(reopened.GetInt("more" + std::to_string(i), -1), i) << i;
    }
}

}  // namespace
