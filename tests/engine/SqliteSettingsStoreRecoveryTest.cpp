/*
 * Puts SqliteSettingsStore through a process killed while writing, a path that holds no usable
 * store, and a file that has reached its size limit. Each test works in its own temporary
 * directory and ends by opening the same path with a new store, so the final checks see what was
 * persisted and not what the first store had in memory. The log is shared between tests, so those
 * that expect a message clear it first.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <fstream>
#include <functional>

#include "engine/core/Log.h"
#include "engine/store/SqliteSettingsStore.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// A child writes keys one by one and reports each finished write (a set, or a held set and its commit) on a
// pipe; the parent kills it with SIGKILL in the middle of writing. Every key the child reported must be in the
// file afterwards, whether or not its commit waited for the disk.
class SqliteSettingsStoreDurability : public ::testing::TestWithParam<bool> {  // commits skip the disk's wait
protected:
    eng::SqliteSettingsStore::Options Commits() const {
        if (!GetParam()) return {};
        // With an hour between syncs no commit comes due before the kill. SIGKILL ends the process
        // but not the system's file cache, so commits that were written and not yet synced must
        // survive too.
        return {.holdUntilFlush = true, .syncEvery = std::chrono::hours(1)};
    }
};

TEST_P(SqliteSettingsStoreDurability, EveryAcknowledgedWriteSurvivesSigkill) {
    eng::Log::SetEcho(false);
    TempDir dir;
    auto file = dir / "settings.sqlite";
    constexpr int kKeys = 1000000;  // far more than the child gets to write before it is killed
    constexpr int kKillAfter = 150;

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The store is opened after the fork, in the child alone, because an SQLite connection must
    // not be carried across a fork.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        eng::SqliteSettingsStore store(file, Commits());
        for (int i = 0; i < kKeys; ++i) {
            if (i % 2)
                store.SetInt("int" + std::to_string(i), i);
            else
                store.SetString("text" + std::to_string(i), "value " + std::to_string(i));
            store.Commit();
            // The report follows the commit, so an index in the pipe stands for a finished write.
            // An int is far below the pipe's atomic write size, so the parent never reads half of
            // one.
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(3);
        }
        // _exit skips the test framework's cleanup, which belongs to the parent. A normal exit
        // also fails the parent's check for SIGKILL.
        _exit(0);
    }
    // While the parent held a write end, read would never report the end of the pipe and the loop
    // below would hang after the child's death.
    close(fds[1]);
    int acknowledged = -1, got;
    bool killed = false;
    while (read(fds[0], &got, sizeof got) == sizeof got) {
        acknowledged = got;
        // Indexes start at 0, so index 149 is the 150th write and triggers the kill.
        if (!killed && acknowledged + 1 >= kKillAfter) {
            kill(child, SIGKILL);
            killed = true;  // reports already in the pipe still count
        }
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child must die mid-way";
    ASSERT_GE(acknowledged + 1, kKillAfter);
    ASSERT_LT(acknowledged + 1, kKeys);

    eng::SqliteSettingsStore reopened(file);
    ASSERT_TRUE(reopened.OnDisk());
    // Stops at the last reported key: the one after it may or may not have been committed when the
    // kill came.
    for (int i = 0; i <= acknowledged; ++i) {
        if (i % 2)
            ASSERT_EQ(reopened.GetInt("int" + std::to_string(i), -1), i) << "key " << i;
        else
            ASSERT_EQ(reopened.GetString("text" + std::to_string(i)), "value " + std::to_string(i)) << "key " << i;
    }
    EXPECT_FALSE(eng::Log::Contains("unreadable"));
}

INSTANTIATE_TEST_SUITE_P(Commits, SqliteSettingsStoreDurability, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "UnsyncedLog" : "SyncedEachSet"; });

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The store's pages end up in the main file, as a checkpoint leaves them, so the damage below hits its data
// (the store itself leaves its commits in the log when it closes).
void MakeLargeStore(const fs::path& file) {
    {
        // 400 values of 200 bytes make at least 80,000 bytes, about 20 pages of 4096, so cutting
        // or overwriting the file reaches stored data. The block closes the store before the
        // second connection runs its checkpoint.
        eng::SqliteSettingsStore store(file);
        for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(200, char('a' + i % 26)));
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
    bool needsNonRoot = false;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class SqliteSettingsStoreCorruption : public ::testing::TestWithParam<Damage> {};

TEST_P(SqliteSettingsStoreCorruption, IsReportedMovedAsideAndReplacedByAnEmptyStore) {
    if (GetParam().needsNonRoot && geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
    eng::Log::SetEcho(false);
    eng::Log::Clear();
    TempDir dir;
    auto file = dir / "settings.sqlite";
    // The damage is in place before the store opens, so the constructor has to notice it: the log
    // is checked before any other call.
    GetParam().apply(file);

    {
        eng::SqliteSettingsStore store(file);
        EXPECT_TRUE(eng::Log::Contains("is unreadable")) << "the damage is reported";
        ASSERT_TRUE(store.OnDisk());
        EXPECT_TRUE(store.Entries().empty());
        store.SetInt("XLevel", 3);
    }
    int asideCount = 0;
    for (auto& entry : fs::directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();  // its log files go aside with it
        // Counts main files only: "settings.sqlite.corrupt-1" would add one,
        // "settings.sqlite.corrupt-1-wal" nothing.
        asideCount +=
            name.starts_with("settings.sqlite.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm");
    }
    EXPECT_EQ(asideCount, 1) << "the damaged file is kept for inspection, not deleted";

    // Drops the first opening's report, which would otherwise fail the last check.
    eng::Log::Clear();
    eng::SqliteSettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("XLevel"), 3);
    EXPECT_FALSE(eng::Log::Contains("is unreadable"));
}

// The names become part of the test names, so they must be unique and free of spaces and dashes.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SqliteSettingsStoreCorruption,
    ::testing::Values(
        Damage{"GarbageBytes", [](const fs::path& f) { WriteBytes(f, std::string(8192, '\x5a') + "not a database"); }},
        Damage{"HeaderOnly", [](const fs::path& f) { WriteBytes(f, std::string("SQLite format 3\0", 16)); }},
        Damage{"TruncatedDatabase",
               [](const fs::path& f) {
                   MakeLargeStore(f);
                   // The header survives but describes more pages than the file still has.
                   fs::resize_file(f, fs::file_size(f) / 3);
               }},
        Damage{"OverwrittenPages",
               [](const fs::path& f) {
                   MakeLargeStore(f);
                   std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
                   // Skips the first 4096 bytes, which keeps the file header whole, and overwrites
                   // bytes 4196 to 16483. Opening with in and out leaves the rest of the file as
                   // it was.
                   io.seekp(4096 + 100);
                   io << std::string(3 * 4096, '\xff');
               }},
        Damage{"ForeignTableShape",
               [](const fs::path& f) {
                   sqlite3* db = nullptr;
                   sqlite3_open(f.c_str(), &db);
                   // A sound SQLite file whose settings table has the wrong columns, so the fault
                   // shows only when the table is used.
                   sqlite3_exec(db, "CREATE TABLE settings(a, b, c)", nullptr, nullptr, nullptr);
                   sqlite3_close(db);
               }},
        Damage{"DirectoryInItsPlace", [](const fs::path& f) { fs::create_directories(f / "inner"); }},
        Damage{"SymlinkLoop", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }},
        Damage{"NoPermission",
               [](const fs::path& f) {
                   MakeLargeStore(f);
                   fs::permissions(f, fs::perms::none);
               },
               true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteSettingsStoreFullDisk, FailedWritesAreLoggedKeptInMemoryAndRetriedAtFlush) {
    eng::Log::SetEcho(false);
    eng::Log::Clear();
    TempDir dir;
    auto file = dir / "settings.sqlite";
    std::string big(3000, 'x');
    int stored = 0;
    {
        // At 3000 bytes a value, no more than 21 fit into 65,536 bytes, so the loop fills the
        // store long before its bound of 1000.
        eng::SqliteSettingsStore store(file, {.maxBytes = 64 * 1024});
        ASSERT_TRUE(store.OnDisk());
        while (store.PendingWrites() == 0 && stored < 1000) store.SetString("k" + std::to_string(stored++), big);
        ASSERT_EQ(store.PendingWrites(), 1u) << "the store filled up";
        // The loop has already counted past the refused key, so that key is number stored - 1.
        EXPECT_TRUE(eng::Log::Contains("could not save \"k" + std::to_string(stored - 1) + "\""));
        // The game keeps seeing what it wrote, and freeing room lets the flush store it.
        EXPECT_EQ(store.GetString("k" + std::to_string(stored - 1)), big);
        store.SetInt("counter", 5);
        EXPECT_EQ(store.GetInt("counter"), 5);
        // Frees about 12,000 bytes, room enough for the one refused value of 3000 and the counter.
        for (int i = 0; i < 4; ++i) store.DeleteKey("k" + std::to_string(i));
        store.Flush();
        EXPECT_EQ(store.PendingWrites(), 0u);
    }
    eng::SqliteSettingsStore reopened(file);
    EXPECT_EQ(reopened.GetString("k" + std::to_string(stored - 1)), big);
    EXPECT_EQ(reopened.GetInt("counter"), 5);
    EXPECT_FALSE(reopened.HasKey("k0"));
    // k4 is the first key after the deleted k0 to k3 and must be untouched.
    EXPECT_EQ(reopened.GetString("k4"), big);
}

}  // namespace
