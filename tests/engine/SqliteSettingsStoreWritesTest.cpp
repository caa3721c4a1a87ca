// When the file store's writes reach the disk: at the call, or with holdUntilFlush together at Flush (and when the
// store closes); a set that leaves a key as stored writes nothing. Read back through a second connection.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SqliteSettingsStore.h"
#include "tests/support/TempDir.h"

namespace {

// Another connection to the same file, as a fresh process would see it.
class Reader {
public:
    // Read-only opening does not create a file, so the store must have made it before a Reader is
    // built.
    explicit Reader(const std::filesystem::path& file) {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
    }
    // SQLite normally hands back a handle even when opening fails, and that handle has to be
    // closed as well.
    ~Reader() { sqlite3_close_v2(db_); }
    // Gives nullopt for an absent key and also when the query cannot be prepared, for instance
    // because the table does not exist yet.
    std::optional<std::string> Value(const std::string& key) const {
        sqlite3_stmt* q = nullptr;
        std::optional<std::string> value;
        if (sqlite3_prepare_v2(db_, "SELECT value FROM settings WHERE key = ?1", -1, &q, nullptr) != SQLITE_OK)
            return value;
        sqlite3_bind_text(q, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        // SQLite converts an integer to text here, so a stored 4 reads as "4" and callers cannot
        // tell the types apart. The text is copied into the string before finalize frees it.
        if (sqlite3_step(q) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        sqlite3_finalize(q);
        return value;
    }
    // Changes whenever another connection commits.
    int DataVersion() const {
        // These numbers mean something only when compared on one connection, so a test must keep
        // the same Reader for before and after.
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

}  // namespace
